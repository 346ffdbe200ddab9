#pragma once
// A tiny battle scene for the enemy tests: an engine at 1/64 s a frame (so sums of frame times
// are exact) with the tween module, templates whose copies carry a tag so that a test can count
// them, and the global state put back before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace enemies_test {

constexpr double kFrame = 1.0 / 64.0;

inline eng::EngineConfig frames64(uint64_t seed) {
    eng::EngineConfig c;
    c.frameTime = kFrame;
    c.seed = seed;
    return c;
}

// A seed whose first draw of the integer range [lo, hi) is want, to stage one roll.
inline uint64_t seedWhoseFirstDrawIs(int lo, int hi, int want) {
    for (uint64_t seed = 1; seed < 100000; ++seed)
        if (eng::Random(seed).range(lo, hi) == want) return seed;
    ADD_FAILURE() << "no seed draws " << want;
    return 1;
}

class EnemyTest : public ::testing::Test {
protected:
    explicit EnemyTest(uint64_t seed = 1) : engine(frames64(seed)) {
        engine.addModule<eng::Tweens>();
        game::G_V_C::resetToDefaults();
    }
    ~EnemyTest() override { game::G_V_C::resetToDefaults(); }

    eng::GameObject* object(std::string name, eng::Vec2 at = {}) {
        eng::GameObject* o = engine.createObject(std::move(name));
        o->transform().setPosition(at);
        return o;
    }
    // A template whose copies carry the tag.
    eng::ObjRef taggedTemplate(const std::string& name, const std::string& tag) {
        engine.registerTemplate(name, [tag](eng::GameObject& root) { root.setTag(tag); });
        return engine.getTemplate(name);
    }
    int copies(std::string_view tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Steps whole frames until at least the given scaled seconds have passed since now.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    testing_support::LogCapture log;
    eng::Engine engine;
};

}  // namespace enemies_test
