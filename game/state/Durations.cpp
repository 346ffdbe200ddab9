/*
 * Splits a count of seconds with integer division and turns the parts into padded text; splitting
 * and formatting are separate steps, and the struct passed in picks the clock format.
 */
#include "game/state/Durations.h"

#include <cstdlib>

namespace game::durations {

MinutesSeconds minutesSeconds(int32_t totalSeconds) {
    return {.minutes = totalSeconds / 60, .seconds = totalSeconds % 60};
}

HoursMinutesSeconds hoursMinutesSeconds(int32_t totalSeconds) {
    // 3725 gives 1 hour and a rest of 125, so 2 minutes and 5 seconds; -3725 gives -1, -2 and -5,
    // each part with its own sign.
    const int32_t rest = totalSeconds % 3600;
    return {.hours = totalSeconds / 3600, .minutes = rest / 60, .seconds = rest % 60};
}

std::string twoDigits(int32_t n) {
    // Through int64 so that the magnitude of the lowest int still fits.
    const int64_t magnitude = std::llabs(int64_t{n});
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return n < 0 ? "-" + digits : digits;
}

std::string clock(MinutesSeconds t) { return twoDigits(t.minutes) + ":" + twoDigits(t.seconds); }

std::string clock(HoursMinutesSeconds t) {
    return twoDigits(t.hours) + ":" + twoDigits(t.minutes) + ":" + twoDigits(t.seconds);
}

}  // namespace game::durations
