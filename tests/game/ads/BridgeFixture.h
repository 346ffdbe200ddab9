#pragma once
// A rewarded-ad bridge on an object of its own, on an engine at 1/64 s a frame with the
// platform, a settings store in memory and the local ad services playing a given script.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "game/ads/RewardedAdBridge.h"
#include "tests/engine/support/LogCapture.h"

namespace ads_test {

using eng::ads::AdScript;
using eng::ads::LoadOutcome;
using eng::ads::VideoEvent;

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() : engine(eng::EngineConfig{.frameTime = 1.0 / 64.0}) {
        previousStore = eng::Prefs::install(&store);
        engine.addModule<eng::Platform>();
        video = engine.addModule<eng::ads::RewardedVideoService>();
        attribution = engine.addModule<eng::ads::AttributionRegistry>();
    }
    ~BridgeTest() override { eng::Prefs::install(previousStore); }

    void script(AdScript s) { video->setScript(std::move(s)); }
    game::RewardedAdBridge* makeBridge(const char* name = "Screen") {
        return engine.createObject(name)->addComponent<game::RewardedAdBridge>();
    }
    void frames(int n) { engine.run(static_cast<uint64_t>(n)); }
    void seconds(double s) { frames(static_cast<int>(s * 64.0 + 0.5)); }
    int loadRequests() const { return video->counts().loadRequests; }
    // Steps until the bridge has started and its video is ready (at most a minute of frames).
    void untilReady(const game::RewardedAdBridge& b) {
        engine.step();  // the bridge starts
        for (int i = 0; i < 64 * 60 && !b.isRewardedAdReady(); ++i) engine.step();
        ASSERT_TRUE(b.isRewardedAdReady());
        engine.step();  // and hears so
    }

    testing_support::LogCapture log;
    eng::SettingsStore store;
    eng::SettingsStore* previousStore = nullptr;
    eng::Engine engine;
    eng::ads::RewardedVideoService* video = nullptr;
    eng::ads::AttributionRegistry* attribution = nullptr;
};

}  // namespace ads_test
