/*
 * Runs a rewarded video service in a headless engine and checks which events it raises, in what
 * order and in which frame. A test sets a script, makes its requests and then advances frames; the
 * fixture's subscriptions append what they hear to a list that take() returns and empties.
 * Requests do not answer inside the call, so a check on events follows at least one step. The last
 * tests check that attribution instances are shared by key and that the report and the log show no
 * key or ad unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdsReport.h"
#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using namespace eng::ads;
using testing_support::LogCapture;

namespace {

constexpr const char* kUnit = "0123456789abcdef";

// Gives the words the expected lists are written in. With no default case, a compiler that warns
// about unhandled enumerators points out a new event kind here.
std::string eventName(VideoEvent e) {
    switch (e) {
        case VideoEvent::Initialised: return "initialised";
        case VideoEvent::Loaded: return "loaded";
        case VideoEvent::LoadFailed: return "load failed";
        case VideoEvent::Displayed: return "displayed";
        case VideoEvent::Clicked: return "clicked";
        case VideoEvent::RevenuePaid: return "revenue";
        case VideoEvent::Hidden: return "hidden";
        case VideoEvent::DisplayFailed: return "display failed";
        case VideoEvent::RewardReceived: return "reward";
    }
    return "?";
}

// A headless engine at 1/64 s a frame (sums stay exact) with the service, recording every event
// and every pause notice in the order the main thread handles them.
class VideoServiceTest : public testing::Test {
protected:
    VideoServiceTest() : engine(EngineConfig{.frameTime = 1.0 / 64.0}) {
        engine.addModule<Platform>();
        video = engine.addModule<RewardedVideoService>();
        // The cast relies on the kinds being numbered from 0 without gaps. The fixture is the
        // owner of these subscriptions, so subscriber counts in the tests include one from here.
        for (int k = 0; k < kVideoEventKinds; ++k)
            video->subscribe(static_cast<VideoEvent>(k), this, [this](const VideoEventData& d) {
                heard.push_back(eventName(d.kind));
                data.push_back(d);
            });
        platform().subscribePause([this](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    }

    void script(AdScript s) { video->setScript(std::move(s)); }
    void frames(int n) { engine.run(static_cast<uint64_t>(n)); }
    // Loads with the script's load time and steps until the outcome is heard.
    void loadNow() {
        video->load(kUnit);
        // The limit of 1000 frames, 15.625 s, turns a load that never ends into a failed check
        // instead of a hang.
        for (int i = 0; i < 1000 && video->state(kUnit) == VideoState::Loading; ++i) engine.step();
        // One more step lets an outcome be heard that is still waiting when the state has already
        // changed.
        engine.step();
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    // Declared before the engine, so it is built before it and destroyed after it, and also takes
    // lines logged while the engine starts and shuts down.
    LogCapture log;
    Engine engine;
    RewardedVideoService* video = nullptr;
    std::vector<std::string> heard;
    std::vector<VideoEventData> data;
};

using Events = std::vector<std::string>;

TEST_F(VideoServiceTest, ALoadEndsAfterItsLoadTimeInRealTimeAlsoWhileTheGameIsFrozen) {
    engine.setTimeScale(0.0f);
    script({.loadTime = 0.5});
    engine.step();
    video->load(kUnit);
    EXPECT_EQ(video->state(kUnit), VideoState::Loading);
    EXPECT_TRUE(heard.empty()) << "outcomes never arrive inside the call";
    // 31 frames are 31/64 s, about 0.484 s, still short of the 0.5 s load time. The time scale is
    // zero, so only unscaled frame time can bring the load to its end.
    frames(31);
    EXPECT_EQ(video->state(kUnit), VideoState::Loading);
    frames(1);  // 32 frames of 1/64 s
    EXPECT_EQ(video->state(kUnit), VideoState::Ready);
    EXPECT_EQ(take(), Events{"loaded"});
    EXPECT_TRUE(video->isReady(kUnit));
    EXPECT_FALSE(video->isReady("another unit"));
}

TEST_F(VideoServiceTest, LoadOutcomesPlayInOrderAndTheLastOneRepeats) {
    // Six loads meet four scripted outcomes: loads five and six repeat the final Fail, which makes
    // five failures and one success.
    script({.loadTime = 0.0, .loads = {LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Ok, LoadOutcome::Fail}});
    Events outcomes;
    for (int i = 0; i < 6; ++i) {
        video->load(kUnit);
        frames(1);
        outcomes.push_back(take().at(0));
        // A ready video has to be used up first, as a further load would only report it again and
        // not reach the next outcome.
        if (video->isReady(kUnit)) {  // shown and closed, to load again
            video->show(kUnit);
            frames(1);
            video->setInteractive(true);
            video->closeShowing();
            video->setInteractive(false);
            frames(1);
            take();
        }
    }
    EXPECT_EQ(outcomes, (Events{"load failed", "load failed", "loaded", "load failed", "load failed", "load failed"}));
    EXPECT_EQ(video->counts().loadsFailed, 5);
    EXPECT_EQ(video->counts().loadsSucceeded, 1);
}

TEST_F(VideoServiceTest, RepeatedLoadsJoinTheLoadUnderWayOrReportTheReadyVideoAgain) {
    script({.loadTime = 0.25});
    video->load(kUnit);
    frames(4);
    video->load(kUnit);  // joins
    // 18 frames after the first load, 0.281 s, the video is there. Had the second call restarted
    // the 0.25 s, only 14 frames, 0.219 s, would have passed and nothing would be heard.
    frames(14);
    EXPECT_EQ(take(), Events{"loaded"});
    video->load(kUnit);  // already there
    frames(1);
    EXPECT_EQ(take(), Events{"loaded"});
    EXPECT_EQ(video->counts().loadRequests, 3);
    EXPECT_EQ(video->counts().loadsSucceeded, 1);
    EXPECT_EQ(video->counts().misuses, 0);
}

TEST_F(VideoServiceTest, ShowingWithoutAReadyVideoOrAnAdUnitIsAMisuseThatChangesNothing) {
    // show() returns the number of the showing, and 0 when it refuses.
    EXPECT_EQ(video->show(kUnit), 0u);
    EXPECT_EQ(video->show(""), 0u);
    video->load("");
    frames(40);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(video->counts().misuses, 3);
    EXPECT_EQ(video->counts().shows, 0);
    EXPECT_EQ(video->state(kUnit), VideoState::NotLoaded);
}

// Each showing ends as its viewing says; the screen comes back to the app before the hidden event.
TEST_F(VideoServiceTest, AShowingsEventsComeInTheOrderOfAPhone) {
    struct Row {
        const char* what;
        AdScript script;
        Events expected;
        int rewards;
    };
    // Revenue follows the display at once, so a video closed early still brings it, while the
    // reward depends on watching to the end. A display failure raises neither, nor pause notices.
    const Row rows[] = {
        {"watched, reward first", {.videoLength = 1.0},
         {"displayed", "revenue", "pause", "reward", "resume", "hidden"}, 1},
        {"watched, reward after hidden", {.videoLength = 1.0, .rewardOrder = RewardOrder::AfterHidden},
         {"displayed", "revenue", "pause", "resume", "hidden", "reward"}, 1},
        {"two rewards", {.videoLength = 1.0, .rewardsPerShowing = 2},
         {"displayed", "revenue", "pause", "reward", "reward", "resume", "hidden"}, 2},
        {"closed early", {.videoLength = 1.0, .viewings = {Viewing::Close}},
         {"displayed", "revenue", "pause", "resume", "hidden"}, 0},
        {"display failure", {.viewings = {Viewing::Fail}}, {"display failed"}, 0},
        {"no pause notice", {.videoLength = 1.0, .pauseAround = false}, {"displayed", "revenue", "reward", "hidden"}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        AdScript s = r.script;
        s.loadTime = 0.0;
        script(s);
        loadNow();
        take();
        // The counter runs on over the rows, so only the difference belongs to this one.
        int rewardsBefore = video->counts().rewards;
        uint64_t n = video->show(kUnit);
        ASSERT_NE(n, 0u);
        frames(70);
        EXPECT_EQ(take(), r.expected);
        EXPECT_EQ(video->counts().rewards - rewardsBefore, r.rewards);
        EXPECT_EQ(video->state(kUnit), VideoState::NotLoaded);
        for (const VideoEventData& d : data) {
            EXPECT_EQ(d.adUnitId, kUnit);
            if (d.kind != VideoEvent::Loaded) {
                EXPECT_EQ(d.showing, n);
            }
        }
        data.clear();
    }
}

TEST_F(VideoServiceTest, AVideoWatchedToTheEndRewardsWithTheScriptsAmountWhenItsLengthHasPassed) {
    script({.loadTime = 0.0, .videoLength = 0.5, .rewardAmount = 1000, .pauseAround = false});
    loadNow();
    take();
    video->show(kUnit);
    // The 0.5 s video lasts 32 frames, so after 31 neither the reward nor the hidden event may be
    // there.
    frames(31);
    EXPECT_EQ(take(), (Events{"displayed", "revenue"}));
    frames(1);
    EXPECT_EQ(take(), (Events{"reward", "hidden"}));
    // data holds loaded, displayed, revenue, reward and hidden, so the second from the end, index
    // 3, is the reward.
    EXPECT_EQ(data.at(data.size() - 2).rewardAmount, 1000);
}

TEST_F(VideoServiceTest, WithAPresenterTheShowingEndsOnlyWhenClosedAndPaysOnlyOnceItHasRunOut) {
    script({.loadTime = 0.0, .videoLength = 1.0, .pauseAround = false});
    video->setInteractive(true);
    for (bool waitOut : {false, true}) {
        loadNow();
        take();
        video->show(kUnit);
        // 200 frames, 3.125 s, go far past the 1 s length and the showing must still be open; 32
        // frames stop halfway, at 0.5 s.
        frames(waitOut ? 200 : 32);
        ASSERT_TRUE(video->currentShowing());
        EXPECT_EQ(video->currentShowing()->runOut(), waitOut);
        video->clickShowing();
        video->closeShowing();
        // The showing is gone as soon as it is closed, though its last events are heard only in
        // the next frame.
        EXPECT_FALSE(video->currentShowing());
        frames(1);
        Events expected = waitOut ? Events{"displayed", "revenue", "clicked", "reward", "hidden"}
                                  : Events{"displayed", "revenue", "clicked", "hidden"};
        EXPECT_EQ(take(), expected);
    }
}

TEST_F(VideoServiceTest, EventsPostedFromTheServicesThreadAreHandledOnTheMainThreadAtTheStartOfAFrame) {
    script({.loadTime = 0.0, .fromThread = true});
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    video->subscribe(VideoEvent::Loaded, &threads, [&](const VideoEventData&) { threads.push_back(std::this_thread::get_id()); });
    video->initialize();
    video->load(kUnit);
    EXPECT_TRUE(heard.empty());
    frames(2);
    EXPECT_EQ(take(), (Events{"initialised", "loaded"}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], mainThread);
}

TEST_F(VideoServiceTest, UnsubscribingRemovesTheOwnersEarliestSubscriptionAndASubscriberRemovedMeanwhileHearsNothing) {
    int a = 0, b = 0;
    // While the event is being handed out, a removes b's first subscription before its turn. b
    // ends at 10; 11 would mean the removed callback still ran, and 1 that the later one had been
    // taken.
    video->subscribe(VideoEvent::Initialised, &a, [&](const VideoEventData&) {
        ++a;
        video->unsubscribe(VideoEvent::Initialised, &b);
    });
    video->subscribe(VideoEvent::Initialised, &b, [&](const VideoEventData&) { ++b; });
    video->subscribe(VideoEvent::Initialised, &b, [&](const VideoEventData&) { b += 10; });
    video->initialize();
    frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 10) << "only the first of b's two subscriptions went";
    EXPECT_TRUE(video->unsubscribe(VideoEvent::Initialised, &b));
    EXPECT_FALSE(video->unsubscribe(VideoEvent::Initialised, &b));
    EXPECT_EQ(video->subscriberCount(VideoEvent::Initialised), 2);  // a and the fixture
}

TEST(AttributionRegistryTest, OneInstancePerKeyForTheWholeRunKeepingItsStoreType) {
    Engine engine;
    AttributionRegistry& r = AttributionRegistry::current();
    // The reference is used after KEYTWO has been added, so a new key must not move existing
    // instances.
    AttributionInstance& first = r.instance("KEYONE");
    first.setStoreType(StoreType::Android);
    first.connect();
    EXPECT_EQ(&r.instance("KEYONE"), &first);
    r.instance("KEYONE").connect();
    r.instance("KEYTWO").connect();
    EXPECT_EQ(r.instances(), 2);
    EXPECT_EQ(first.connects(), 2);
    EXPECT_EQ(r.connects(), 3);
    EXPECT_EQ(r.instance("KEYONE").storeType(), StoreType::Android);
    EXPECT_EQ(r.storeType(), StoreType::Android);
}

TEST_F(VideoServiceTest, TheReportGivesStateAndCountsButNeverAKeyOrAdUnit) {
    video->setSdkKey("SECRET-SDK-KEY");
    engine.addModule<AttributionRegistry>()->instance("SECRETATTRIBUTION").connect();
    script({.loadTime = 0.0});
    video->initialize();
    loadNow();
    const json::Value report = adsReport(engine);
    EXPECT_EQ(report["state"], "ready") << report;
    EXPECT_EQ(report["loadRequests"], 1) << report;
    EXPECT_EQ(report["attributionConnects"], 1) << report;
    const std::string json = adsReportJson(engine);
    for (const char* secret : {"SECRET", kUnit}) EXPECT_EQ(json.find(secret), std::string::npos) << json;
    // The captured log goes back to before the keys were set, so lines written by those calls are
    // searched too.
    for (const std::string& line : log.lines)
        for (const char* secret : {"SECRET", kUnit}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
