// The bridge's own life: starting the services, keeping a video loaded with the growing retry
// delay, the reloads after a showing, attribution connects, and what it leaves behind.
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "game/ads/AdDeployment.h"
#include "game/ads/BannerSizeProbe.h"
#include "game/state/G_V_C.h"
#include "tests/game/ads/BridgeFixture.h"

namespace ads_test {
namespace {

using eng::ads::Viewing;

// The scaled clock at each load request, sampled once a frame.
class RetryTest : public BridgeTest {
protected:
    // Steps at most maxFrames frames and stops early once loadTimes holds wanted entries. That
    // figure is a running total over the whole test, not a number for this call: after a call that
    // left 8 entries, asking for 10 waits for two more. Requests made before the call are not
    // recorded, because seen starts from the current count.
    void recordLoads(int maxFrames, size_t wanted) {
        int seen = loadRequests();
        for (int i = 0; i < maxFrames && loadTimes.size() < wanted; ++i) {
            engine.step();
            if (loadRequests() != seen) {
                seen = loadRequests();
                loadTimes.push_back(engine.time());
            }
        }
    }
    RetryTest() {
        // Failure times are taken inside the event and load times after the step, both from the
        // same scaled clock. A frame of 1/64 s has an exact binary value, so the tests can compare
        // differences with == and need no tolerance.
        video->subscribe(VideoEvent::LoadFailed, this, [this](const auto&) { failTimes.push_back(engine.time()); });
    }
    std::vector<double> failTimes;
    std::vector<double> loadTimes;
};

TEST_F(RetryTest, FailedLoadsAreTriedAgainAfter2To64ScaledSecondsAndOnlyALoadStartsTheCountAgain) {
    // Seven failures, a success, then failures again after a display failure reloads at once.
    script({.loadTime = 0.0,
            .loads = {LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail,
                      LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Ok, LoadOutcome::Fail},
            .viewings = {Viewing::Fail}});
    game::RewardedAdBridge* bridge = makeBridge();
    // The seven delays add up to 2+4+8+16+32+64+64 = 190 s, so the limit of 200 s leaves room for
    // all of them.
    recordLoads(64 * 200, 8);  // the first load and seven retries
    ASSERT_EQ(failTimes.size(), 7u);
    ASSERT_EQ(loadTimes.size(), 8u);
    std::vector<double> delays;
    // loadTimes[0] is the bridge's first load, so the retry that answers failure i is entry i + 1.
    for (size_t i = 0; i < 7; ++i) delays.push_back(loadTimes[i + 1] - failTimes[i]);
    // The delay doubles with each failure and stops at 64: the seventh would be 128 without the
    // cap.
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(bridge->retryAttempt, 7);

    frames(2);
    ASSERT_TRUE(bridge->isRewardedAdReady());
    EXPECT_EQ(bridge->retryAttempt, 0);
    bridge->ShowtRewardedAd();  // fails to display: a load at once, which fails
    // Entry 8 is the reload after the failed display and entry 9 the retry after that reload
    // failed, hence a total of 10.
    recordLoads(64 * 10, 10);
    ASSERT_EQ(failTimes.size(), 8u);
    ASSERT_EQ(loadTimes.size(), 10u);
    // The successful load had put the count back to 0, so the delay is 2 again and not 64.
    EXPECT_EQ(loadTimes[9] - failTimes[7], 2.0);
    EXPECT_EQ(bridge->retryAttempt, 1);
}

TEST_F(RetryTest, APendingRetryWaitsWhileTimeIsFrozenAndRunsOnceTheRestOfItsDelayHasPassed) {
    script({.loadTime = 0.0, .loads = {LoadOutcome::Fail}});
    makeBridge();
    frames(2);
    ASSERT_EQ(failTimes.size(), 1u);
    // One of the two seconds passes here. The 120 s under time scale 0 add nothing to the scaled
    // clock, so a second is still owed when time runs again; a retry timed on unscaled time would
    // already show as a second request.
    seconds(1.0);
    engine.setTimeScale(0.0f);
    seconds(120.0);
    EXPECT_EQ(loadRequests(), 1);
    engine.setTimeScale(1.0f);
    // The first load came before recordLoads was called, so the retry is entry 0.
    recordLoads(64 * 5, 1);
    ASSERT_EQ(loadTimes.size(), 1u);
    EXPECT_EQ(loadTimes[0] - failTimes[0], 2.0);
}

TEST_F(RetryTest, APendingRetryIsDroppedWithItsBridgeAndTheHandlersGoWithIt) {
    script({.loadTime = 0.0, .loads = {LoadOutcome::Fail}});
    game::RewardedAdBridge* bridge = makeBridge();
    frames(2);
    ASSERT_EQ(bridge->retryAttempt, 1);
    engine.destroy(&bridge->gameObject());
    frames(1);
    for (int k = 0; k < eng::ads::kVideoEventKinds; ++k) {
        auto kind = static_cast<VideoEvent>(k);
        // The initialised handler is shared by all bridges and outlives this one. The LoadFailed
        // subscriber that remains is the one from the RetryTest constructor. A count above these
        // would be a handler still bound to the destroyed bridge.
        int expected = kind == VideoEvent::Initialised ? 1 : kind == VideoEvent::LoadFailed ? 1 : 0;  // shared; ours
        EXPECT_EQ(video->subscriberCount(kind), expected) << k;
    }
    // Well past the 2 s delay, so a retry that had survived its bridge would have raised the count
    // to 2.
    seconds(5.0);
    EXPECT_EQ(loadRequests(), 1);
}

// Both load again in the frame of the event and leave the count of failures as it was.
TEST_F(BridgeTest, HiddenAndDisplayFailureLoadAtOnceAndLeaveTheRetryCount) {
    for (Viewing viewing : {Viewing::Watch, Viewing::Fail}) {
        script({.loadTime = 0.0, .videoLength = 0.5, .viewings = {viewing}});
        game::RewardedAdBridge* bridge = makeBridge();
        untilReady(*bridge);
        // With 3 set by hand, both a reset to 0 and a further increment to 4 would show.
        bridge->retryAttempt = 3;
        int before = loadRequests();
        // If the event never comes, the -1 stays and the comparisons below fail.
        int loadsAtEvent = -1, retriesAtEvent = -1;
        VideoEvent ending = viewing == Viewing::Watch ? VideoEvent::Hidden : VideoEvent::DisplayFailed;
        // Subscribed after the bridge has started, so that it runs after the bridge's own handler
        // and sees the count with the reload already in it.
        video->subscribe(ending, this, [&](const auto&) {
            loadsAtEvent = loadRequests();
            retriesAtEvent = bridge->retryAttempt;
        });
        bridge->ShowtRewardedAd();
        seconds(1.0);
        EXPECT_EQ(loadsAtEvent, before + 1) << "the bridge's handler came first and loaded at once";
        EXPECT_EQ(retriesAtEvent, 3);
        // The handler holds references to locals of this round, so it has to go before they do.
        video->unsubscribe(ending, this);
        // Handlers of a bridge left alive would answer the next round's events as well and add
        // loads of their own.
        engine.destroy(&bridge->gameObject());
        frames(1);
    }
}

TEST_F(BridgeTest, ShowingWithoutAReadyVideoChangesNothing) {
    script({.loadTime = 0.0, .loads = {LoadOutcome::Fail}});
    game::RewardedAdBridge* bridge = makeBridge();
    frames(2);
    ASSERT_EQ(bridge->retryAttempt, 1);
    // The retry is still pending here, so the unchanged request count also shows that the call did
    // not bring it forward.
    bridge->ShowtRewardedAd();
    frames(1);
    EXPECT_EQ(loadRequests(), 1);
    EXPECT_EQ(bridge->retryAttempt, 1);
    EXPECT_EQ(video->counts().shows, 0);
    EXPECT_EQ(video->counts().misuses, 0);
}

// Every screen's bridge starts the services again; the shared initialised handler is there once.
TEST_F(BridgeTest, EachBridgeStartsTheServicesAndConnectsAttributionAgainOnEveryResume) {
    // The frame between the two lets the first bridge start the services before the second one
    // exists.
    makeBridge("Hangar");
    frames(1);
    makeBridge("Battle");
    frames(1);
    EXPECT_EQ(video->counts().initialisations, 2);
    EXPECT_EQ(video->subscriberCount(VideoEvent::Initialised), 1);
    EXPECT_EQ(video->subscriberCount(VideoEvent::RewardReceived), 2);
    EXPECT_TRUE(video->hasSdkKey());
    // Both bridges carry the same attribution key and share one instance, while each makes its own
    // connect.
    EXPECT_EQ(attribution->instances(), 1);
    EXPECT_EQ(attribution->connects(), 2);
    EXPECT_EQ(attribution->storeType(), eng::ads::StoreType::Android);

    eng::platform().notifyPause(true);
    EXPECT_EQ(attribution->connects(), 2);
    eng::platform().notifyPause(false);
    // Pausing connects nothing; resuming adds one connect for each of the two bridges, 2 + 2 = 4.
    EXPECT_EQ(attribution->connects(), 4);  // both bridges
}

TEST_F(BridgeTest, TheKeysComeFromTheDeploymentSettingsAndAreNeverLogged) {
    game::RewardedAdBridge* plain = makeBridge();
    game::AdKeys placeholders = game::placeholderAdKeys();
    EXPECT_EQ(plain->adUnitId, placeholders.adUnitId);
    EXPECT_EQ(plain->SdkKey.size(), 86u);
    EXPECT_EQ(plain->AttributionKey.size(), 32u);

    // The settings must be written before makeBridge: the keys are already compared before a
    // single frame has run.
    eng::Prefs::setString(game::kAdUnitSetting, "a1b2c3d4e5f60718");
    eng::Prefs::setString(game::kAdSdkKeySetting, "Deployed-Sdk-Key");
    eng::Prefs::setString(game::kAttributionKeySetting, "DEPLOYEDATTRIBUTION");
    // A failure, a retry, a showing and a reward take the bridge through its different paths, so
    // that the log search below covers the lines written on each.
    script({.loadTime = 0.0, .loads = {LoadOutcome::Fail, LoadOutcome::Ok}, .videoLength = 0.25});
    game::RewardedAdBridge* deployed = makeBridge();
    EXPECT_EQ(deployed->adUnitId, "a1b2c3d4e5f60718");
    EXPECT_EQ(deployed->SdkKey, "Deployed-Sdk-Key");
    EXPECT_EQ(deployed->AttributionKey, "DEPLOYEDATTRIBUTION");
    seconds(3.0);
    deployed->ShowtRewardedAd();
    seconds(1.0);
    EXPECT_EQ(video->counts().rewards, 1);
    // Two different attribution keys are in use here, one from each bridge, which makes two
    // instances.
    EXPECT_EQ(attribution->instances(), 2);
    for (const std::string& line : log.lines)
        for (const std::string& key : {placeholders.adUnitId, placeholders.sdkKey, placeholders.attributionKey,
                                       deployed->adUnitId, deployed->SdkKey, deployed->AttributionKey})
            EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(BridgeTest, TheBannerProbeDerivesItsHeightFromTheScreenWidthAndCopiesShowads) {
    struct Row {
        int width;
        int height;
    };
    // The height is width * 100 / 740 with the fraction cut off, not rounded: 1080 gives 145.9 and
    // so 145, and a width of 1 gives 0.
    for (Row r : {Row{720, 97}, Row{740, 100}, Row{1080, 145}, Row{1440, 194}, Row{370, 50}, Row{1, 0}})
        EXPECT_EQ(game::BannerSizeProbe::heightFor(static_cast<float>(r.width)), r.height) << r.width;

    // Cleared first, so that the 3 expected below can only have come from the stored setting.
    game::G_V_C::adsShowSetting = 0;
    eng::Prefs::setInt("showads", 3);
    eng::Screen::setSize(720, 1280);
    auto* probe = engine.createObject("Probe")->addComponent<game::BannerSizeProbe>();
    frames(1);
    // The screen size is global, so it is put back as soon as the probe has had its frame; the
    // probe keeps the values it read.
    eng::Screen::setSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    EXPECT_EQ(probe->screenWidth(), 720.0f);
    EXPECT_EQ(probe->bannerWidth(), 720);
    EXPECT_EQ(probe->bannerHeight(), 97);
    EXPECT_EQ(game::G_V_C::adsShowSetting, 3);
    game::G_V_C::adsShowSetting = 0;
}

}  // namespace
}  // namespace ads_test
