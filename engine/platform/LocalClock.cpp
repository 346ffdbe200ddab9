#include "engine/platform/LocalClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Engine.h"

namespace eng {

DateTime SystemClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // A leap second reads as the last second of its minute, so the text always parses again.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

// The engine's real time is a sum of frame times; the nudge keeps 60 frames of 1/60 s from
// reading as 0.999... and so one second short.
DateTime RunningClock::now() const {
    const double run = std::floor(engine_->realtime() + 1e-9);
    return fromSeconds(toSeconds(start_) + static_cast<int64_t>(run));
}

}  // namespace eng
