// The pass-through scene: two scaled seconds, then the hangar.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/screens/EndAdsShow.h"
#include "tests/engine/support/LogCapture.h"

namespace {

eng::EngineConfig at64() {
    eng::EngineConfig c;
    c.frameTime = 1.0 / 64.0;
    return c;
}

class EndAdsTest : public ::testing::Test {
protected:
    EndAdsTest() : engine(at64()) {
        engine.registerScene("EndAds", [](eng::Engine& e) { e.createObject("EndAds")->addComponent<game::EndAdsShow>(); });
        engine.registerScene("Main", [](eng::Engine& e) { e.createObject("Hangar"); });
        engine.loadSceneNow("EndAds");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }

    testing_support::LogCapture log;
    eng::Engine engine;
};

TEST_F(EndAdsTest, TheHangarLoadsTwoSecondsAfterTheSceneStarts) {
    frames(128);  // the start and 127 frames of 1/64 s: not yet 2 s
    EXPECT_EQ(engine.activeScene(), "EndAds");
    frames(1);  // 2 s: the load is asked for, and comes a frame later
    EXPECT_EQ(engine.activeScene(), "EndAds");
    frames(1);
    EXPECT_EQ(engine.activeScene(), "Main");
    EXPECT_NE(engine.findByName("Hangar"), nullptr);
}

TEST_F(EndAdsTest, WithTimeStoppedTheSceneWaits) {
    engine.setTimeScale(0.0f);
    frames(400);
    EXPECT_EQ(engine.activeScene(), "EndAds");
}

}  // namespace
