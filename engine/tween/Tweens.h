#pragma once
// The tween module: steps every running tween in the frame's tween stage (after the updates,
// before the routines). Add it to the engine once: engine.addModule<eng::Tweens>().
//
// The contract, which the game's timings rely on:
// - A tween writes its property absolutely, every step, from the start value it captured when it
//   was made; so along its axis it overrides whatever the updates moved this frame.
// - Tweens step in the order they were made: of several on one property the last made wins.
// - Time is the engine clock (scaled, double): elapsed = clock now - clock when the tween was made.
//   A tween does not step in the frame it was made; it completes (final value exactly, then its
//   on-complete) in the first later frame at which elapsed >= its length. That is the rule of a
//   routine's Wait, and tweens step before routines, so a tween and a wait of one length started
//   together end in the same frame with the tween's last value in place when the routine goes on.
//   A zero-length tween ends on its first step; at time scale 0 a positive one stands still.
// - A tween keeps running while its target is switched off. When its target is destroyed it is
//   dropped without its on-complete.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Component;

// Up to four channels of a tweened value: x, y of a vector; r, g, b, a of a colour; one number.
struct TweenValue {
    std::array<float, 4> c{};
};

// What a kind of tween reads and writes. The module calls read and write only while the target
// (and the component, when one is given) is alive.
struct TweenTarget {
    ObjRef object;
    Ref<Component> component;
    int channels = 1;
    // A z angle in degrees: an absolute end is reached the shorter way round.
    bool angle = false;
    std::function<TweenValue()> read;
    std::function<void(const TweenValue&)> write;
};

class Tweens : public Module {
public:
    Tweens();
    ~Tweens() override;

    // The module of an engine; null, with one log line, when it was never added.
    static Tweens* of(Engine& engine);
    static Tweens* current();

    TweenHandle start(TweenTarget target, TweenValue to, float duration);

    bool isActive(uint64_t id) const;
    // complete: jump to the final value and call on-complete, as if the tween had run out.
    void kill(uint64_t id, bool complete);
    // Every tween whose target is obj; returns how many were killed.
    int killAll(const GameObject* obj, bool complete);

    void setEase(uint64_t id, Ease ease);
    void setLoops(uint64_t id, int count, LoopType type);
    void setRelative(uint64_t id, bool on);
    void setFrom(uint64_t id, TweenValue v, int channels);
    void setDelay(uint64_t id, float seconds);
    void setOnComplete(uint64_t id, std::function<void()> fn);
    void setOnUpdate(uint64_t id, std::function<void()> fn);

    void attached(Engine& engine) override { engine_ = &engine; }
    void tweenStep(Engine& engine, float dt) override;

private:
    struct Entry;
    Entry* find(uint64_t id) const;
    void advance(Entry& e, double elapsed);
    void finish(Entry& e);

    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace eng
