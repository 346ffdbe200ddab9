#pragma once
// A tiny scene with the tween module: an engine at 1/64 s a frame (so clock sums are exact),
// one object, and helpers to step frames and to read what was logged.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "tests/engine/support/LogCapture.h"

namespace tween_test {

inline eng::EngineConfig fixedFrames(double dt = 1.0 / 64.0) {
    eng::EngineConfig c;
    c.frameTime = dt;
    return c;
}

// Moves its object by a fixed step every update, as the game's flyers do.
struct Mover : eng::ComponentOf<Mover> {
    eng::Vec2 step{};
    void update() override { transform().setPosition(transform().position() + step); }
};

// Runs an action in its first update, for tweens made in the middle of a frame.
struct OnFirstUpdate : eng::ComponentOf<OnFirstUpdate> {
    std::function<void()> action;
    void update() override {
        if (auto a = std::exchange(action, {})) a();
    }
};

struct TweenTest : ::testing::Test {
    eng::Engine engine{fixedFrames()};
    eng::Tweens* tweens = engine.addModule<eng::Tweens>();
    eng::GameObject* obj = engine.createObject("target");
    testing_support::LogCapture log;

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    float x() const { return obj->transform().position().x; }
    float y() const { return obj->transform().position().y; }
};

}  // namespace tween_test
