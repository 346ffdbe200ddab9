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

class Engine;

// A moment given from outside that goes on with the engine: it reads `start` plus the whole
// seconds of unscaled time the engine has run, so a paused game's clock still moves, as a real
// one would.
class RunningClock : public LocalClock {
public:
    RunningClock(DateTime start, const Engine& engine) : start_(start), engine_(&engine) {}
    DateTime now() const override;

private:
    DateTime start_;
    const Engine* engine_;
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
