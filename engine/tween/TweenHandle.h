#pragma once
// A weak handle to a running tween, with the fluent options set in the call that makes it:
//   tween::moveX(obj, 2.0f, 0.5f).relative().ease(Ease::InOutQuad).onComplete(fn);
// A finished, killed or target-less tween's handle reads as inactive, and its options do nothing.
// Options are meant for the creating call; set later, they take effect from the next step.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

// Restart plays each loop from start to end; Yoyo plays every second loop backwards (end to start),
// so loops(2, Yoyo) goes there and back once.
enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    bool operator==(const TweenHandle&) const = default;

    TweenHandle ease(Ease e) const;
    // count plays; -1 (any negative) loops forever; 0 counts as 1.
    TweenHandle loops(int count, LoopType type = LoopType::Restart) const;
    // The end becomes start + the value the tween was made with (for a rotation: turns by it,
    // without taking the shorter way).
    TweenHandle relative(bool on = true) const;
    // Puts the target at v at once and runs from there to the value the target had when the tween
    // was made (the value the tween was made with is set aside). With relative(), v is an offset
    // from that value. A float is spread over the channels of a two-channel tween (a uniform scale).
    TweenHandle from(float v) const;
    TweenHandle from(Vec2 v) const;
    TweenHandle from(Color v) const;
    // Holds the target untouched for this many scaled seconds before the tween plays.
    TweenHandle delay(float seconds) const;
    // After the final value is written; never called for a tween killed without completing or
    // dropped with its target.
    TweenHandle onComplete(std::function<void()> fn) const;
    // After every write of a value, the final one included.
    TweenHandle onUpdate(std::function<void()> fn) const;

private:
    uint64_t id_ = 0;
};

}  // namespace eng
