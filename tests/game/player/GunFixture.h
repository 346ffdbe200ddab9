#pragma once
// A tiny scene for the guns: an engine at 1/60 s a frame with physics, a ship object, shot and
// flash templates that tag their copies, and helpers to hold the trigger and count what the
// emitters made. The global state is put back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace guns_test {

class GunTest : public ::testing::Test {
protected:
    GunTest() : engine(config()) {
        game::G_V_C::resetToDefaults();
        engine.addModule<eng::Physics>();
        ship = engine.createObject("Ship");
        game::G_V_C::gameObjCharacter = ship;
        shot = taggedTemplate("Shot");
        flash = taggedTemplate("Flash");
    }
    ~GunTest() override { game::G_V_C::resetToDefaults(); }

    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.frameTime = 1.0 / 60.0;
        c.seed = 7;
        return c;
    }

    // A template whose copies carry `tag`.
    eng::ObjRef taggedTemplate(const std::string& tag) {
        engine.registerTemplate(tag, [tag](eng::GameObject& root) { root.setTag(tag); });
        return engine.getTemplate(tag);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    int frame() const { return static_cast<int>(engine.frameCount()); }
    int count(const std::string& tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }

    // Steps until frame `last` and lists the frames in which copies tagged `tag` appeared.
    std::vector<int> framesWithNew(const std::string& tag, int last) {
        std::vector<int> out;
        int before = count(tag);
        while (frame() < last) {
            engine.step();
            int now = count(tag);
            for (int i = before; i < now; ++i) out.push_back(frame());
            before = now;
        }
        return out;
    }

    testing_support::LogCapture log;
    eng::Engine engine;
    eng::GameObject* ship = nullptr;
    eng::ObjRef shot;
    eng::ObjRef flash;
};

// The gaps between successive frames of a list.
inline std::vector<int> gaps(const std::vector<int>& at) {
    std::vector<int> out;
    for (size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
    return out;
}

}  // namespace guns_test
