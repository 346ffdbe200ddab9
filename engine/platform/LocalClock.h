#pragma once
// Where the local date and time come from: the system's clock in the game, a fixed one in tests.
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace eng {

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock : public LocalClock {
public:
    DateTime now() const override;
};

// Shows one moment until it is set or moved on.
class FixedClock : public LocalClock {
public:
    explicit FixedClock(DateTime t = {}) : now_(t) {}
    DateTime now() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    // Negative seconds move it back (a clock set back by its owner).
    void advance(int64_t seconds) { now_ = fromSeconds(toSeconds(now_) + seconds); }

private:
    DateTime now_;
};

}  // namespace eng
