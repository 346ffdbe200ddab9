#pragma once
// A tiny battle scene for the behaviour tests: an engine at a fixed frame time (1/64 s unless a
// test names another, so that sums of frame times are exact), objects made on the spot, sprites
// that are names only, and the global state put back before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace behaviours_test {

using eng::Vec2;

constexpr double kFrame = 1.0 / 64.0;

inline eng::EngineConfig fixedFrames(double dt, uint64_t seed) {
    eng::EngineConfig c;
    c.frameTime = dt;
    c.seed = seed;
    return c;
}

class Scene {
public:
    explicit Scene(double dt = kFrame, uint64_t seed = 1) : engine(fixedFrames(dt, seed)) {}

    eng::GameObject* object(std::string name, eng::Vec2 at = {}, float rotation = 0.0f) {
        eng::GameObject* o = engine.createObject(std::move(name));
        o->transform().setPosition(at);
        o->transform().setRotation(rotation);
        return o;
    }
    // An object carrying one component; fields set before the first frame count for its start.
    template <class T>
    T* with(eng::Vec2 at = {}, float rotation = 0.0f) {
        return object("with", at, rotation)->addComponent<T>();
    }
    // The live ship, as the battle director would store it.
    eng::GameObject* ship(eng::Vec2 at) {
        eng::GameObject* s = object("ship", at);
        game::G_V_C::gameObjCharacter = s;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
        stepped_ += n;
    }
    // Steps on until `frame` frames have run since the scene was made.
    void toFrame(int frame) { frames(frame - stepped_); }
    // Steps until the object is gone and tells in which of these frames it went; 0 if it is
    // still there after `limit` frames.
    int framesUntilGone(eng::ObjRef o, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (!o.alive()) return i;
        }
        return 0;
    }

    eng::Engine engine;

private:
    int stepped_ = 0;
};

inline eng::SpritePtr sprite(std::string name) {
    return std::make_shared<const eng::Sprite>(std::move(name), 1, 1, eng::Sprite::Generator{});
}
inline std::vector<eng::SpritePtr> sprites(int count) {
    std::vector<eng::SpritePtr> out;
    for (int i = 0; i < count; ++i) out.push_back(sprite("frame" + std::to_string(i)));
    return out;
}

struct BehaviourTest : ::testing::Test {
    void SetUp() override { game::G_V_C::resetToDefaults(); }
    void TearDown() override { game::G_V_C::resetToDefaults(); }

    testing_support::LogCapture log;
};

}  // namespace behaviours_test
