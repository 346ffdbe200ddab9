#pragma once
// A tiny scene for the lifetime, effect, screen and sound behaviours: an engine at a fixed frame
// time (1/64 s unless a test asks for 1/60) with the tween module, helpers to step frames and
// count copies, and the process-wide state these behaviours touch put back afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/behaviours/ShakeCamera.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace behaviours_test {

inline eng::EngineConfig framesOf(double dt) {
    eng::EngineConfig c;
    c.frameTime = dt;
    c.seed = 7;
    return c;
}

// Calls back when its object goes, so a test can read the object's last state.
struct OnDestroyProbe : eng::ComponentOf<OnDestroyProbe> {
    std::function<void(eng::GameObject&)> seen;
    void onDestroy() override {
        if (seen) seen(gameObject());
    }
};

inline void resetShake() {
    game::ShakeCamera::shakeTime = 0.0f;
    game::ShakeCamera::shakeDelta = 0.005f;
    game::ShakeCamera::isshakeCamera = false;
}

class EffectsTest : public ::testing::Test {
protected:
    explicit EffectsTest(double frameTime = 1.0 / 64.0) : engine(framesOf(frameTime)) {
        engine.addModule<eng::Tweens>();
        resetShake();
    }
    ~EffectsTest() override {
        resetShake();
        game::G_V_C::isSound = savedSound;
        eng::Screen::reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    int frame() const { return static_cast<int>(engine.frameCount()); }
    // Live copies carrying a tag (the templates of these tests tag their roots).
    int copies(std::string_view tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }
    // A template whose copies carry the tag.
    eng::ObjRef taggedTemplate(const std::string& name, const std::string& tag) {
        engine.registerTemplate(name, [tag](eng::GameObject& root) { root.setTag(tag); });
        return engine.getTemplate(name);
    }

    testing_support::LogCapture log;
    eng::Engine engine;
    bool savedSound = game::G_V_C::isSound;
};

// The same scene at 60 frames a second, for the frames that the design names at that rate.
class EffectsAt60 : public EffectsTest {
protected:
    EffectsAt60() : EffectsTest(1.0 / 60.0) {}
};

}  // namespace behaviours_test
