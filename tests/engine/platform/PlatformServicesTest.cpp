/*
 * Exercises what the platform module offers to game code: opening addresses, ending the loop,
 * local time, pause notices and work posted from other threads. A headless engine records
 * addresses, so the tests can read them back, while a windowed one starts a launcher program. Time
 * comes from a clock object that can be swapped. Pause listeners are called directly by
 * notifyPause, whereas posted work waits in a queue until the next step runs it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using testing_support::LogCapture;

namespace {

TEST(OpenUrl, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    struct Row {
        const char* url;
        const char* fault;  // null: opened
    };
    const Row rows[] = {
        {"https://store.example.com/store/apps/details?id=a.b", nullptr},
        {"http://example.com", nullptr},
        {"HTTPS://example.com/x", nullptr},
        {"https://example.com?q=1", nullptr},
        {"ftp://example.com/file", "only http and https"},
        {"file:///etc/passwd", "only http and https"},
        {"javascript:alert(1)", "no scheme"},
        {"itms-apps://example.com/cn/app/id1?mt=8", "only http and https"},
        {"httpx://example.com", "only http and https"},
        {"example.com", "no scheme"},
        {"https://", "no host"},
        {"https:///path", "no host"},
        {"https://exa mple.com", "blanks or control"},
        {"https://example.com/\n; rm -rf ~", "blanks or control"},
        {"", "no scheme"},
    };
    Engine engine;  // headless: addresses are recorded
    Platform& p = platform();
    for (const Row& r : rows) {
        // A capture for each row keeps the message count to that row, so exactly one message with
        // the right reason is expected.
        LogCapture log;
        size_t before = p.openedUrls().size();
        bool opened = p.openUrl(r.url);
        EXPECT_EQ(opened, r.fault == nullptr) << r.url;
        if (r.fault) {
            // A refused address must leave no trace in the record, not even a partial entry.
            EXPECT_EQ(p.openedUrls().size(), before) << r.url;
            EXPECT_EQ(log.count(r.fault), 1u) << r.url;
        } else {
            ASSERT_EQ(p.openedUrls().size(), before + 1) << r.url;
            EXPECT_EQ(p.openedUrls().back(), r.url);
        }
    }
}

TEST(OpenUrl, InTheWindowBuildTheLauncherIsStartedWithoutAShellAndAFailedStartIsReported) {
    LogCapture log;
    EngineConfig windowed;
    windowed.headless = false;
    Engine engine(windowed);
    Platform& p = platform();
    p.urlLauncher = "true";  // stands in for the desktop's opener: takes the address, does nothing
    // The address is full of characters a shell would act on. It has to reach the launcher as one
    // plain argument.
    EXPECT_TRUE(p.openUrl("https://example.com/a;b&c|d$(x)"));
    EXPECT_TRUE(p.openedUrls().empty()) << "opened, not recorded";
    // A launcher that cannot be started must show up in the return value and in the log, not just
    // be dropped.
    p.urlLauncher = "/nonexistent/opener";
    EXPECT_FALSE(p.openUrl("https://example.com"));
    EXPECT_EQ(log.count("could not start"), 1u);
}

TEST(Quit, EndsTheLoopAfterTheCurrentFrame) {
    Engine engine;
    int frames = 0;
    struct Quitter : ComponentOf<Quitter> {
        int* frames = nullptr;
        void update() override {
            // Quitting from inside an update lets that frame finish. The third update asks for it,
            // so a run of ten frames stops with the counter at 3.
            if (++*frames == 3) platform().quit();
        }
    };
    // The pointer is filled in before run makes the first update, which dereferences it without a
    // check.
    engine.createObject("q")->addComponent<Quitter>()->frames = &frames;
    engine.run(10);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(LocalTime, ComesFromTheClockThePlatformIsGiven) {
    Engine engine;
    // The clock is shared, so the test can still move it after handing it over: 10:10:10 plus 90
    // seconds reads 10:11:40.
    auto clock = std::make_shared<FixedClock>(DateTime{2019, 1, 1, 10, 10, 10});
    platform().setClock(clock);
    clock->advance(90);
    EXPECT_EQ(platform().now(), (DateTime{2019, 1, 1, 10, 11, 40}));
    platform().setClock(nullptr);
    EXPECT_TRUE(isValid(platform().now())) << "back on the system's clock";
}

TEST(LocalTime, AGivenMomentGoesOnWithTheUnscaledTimeRunInWholeSeconds) {
    Engine engine{testing_support::fixed(1.0 / 60.0)};
    platform().setClock(std::make_shared<RunningClock>(DateTime{2020, 12, 31, 23, 59, 59}, engine));
    EXPECT_EQ(platform().now(), (DateTime{2020, 12, 31, 23, 59, 59})) << "frame 0 reads the moment itself";
    // With the time scale at zero, scaled time stands still. The clock moves on regardless, as it
    // follows unscaled time.
    engine.setTimeScale(0.0f);
    // 59 frames of 1/60 s come to less than one second, so the fraction is cut off and the second
    // stays 59. The 60th frame completes it and rolls over into the new year.
    engine.run(59);
    EXPECT_EQ(platform().now().second, 59) << "59 frames are not yet a second";
    engine.run(1);
    EXPECT_EQ(platform().now(), (DateTime{2021, 1, 1, 0, 0, 0})) << "sixty sixtieths are one second, paused or not";
}

struct PauseFixture : ::testing::Test {
    Engine engine{testing_support::fixed()};
    std::vector<std::string> heard;
    struct Listener : ComponentOf<Listener> {
        std::vector<std::string>* out = nullptr;
        std::string name;
        void start() override {
            // The component passes itself as owner of the subscription, which ties delivery to its
            // state: while it is switched off or once it is destroyed, the callback is not run.
            platform().subscribePause([this](bool paused) { out->push_back(name + (paused ? ":pause" : ":resume")); },
                                      this);
        }
    };
    // Listeners subscribe in start, which waits for a step. That leaves time to set the output and
    // name here, and means a test must step once before it notifies.
    Listener* listenerNamed(std::string name) {
        auto* l = engine.createObject(name)->addComponent<Listener>();
        l->out = &heard;
        // Moved last, because createObject needed its own copy of the name first.
        l->name = std::move(name);
        return l;
    }
};

TEST_F(PauseFixture, ListenersHearPauseAndResumeInOrderAndRepeatsAreDropped) {
    int plain = platform().subscribePause([&](bool paused) { heard.push_back(paused ? "plain:pause" : "plain:resume"); });
    listenerNamed("a");
    listenerNamed("b");
    engine.step();  // they subscribe when they start
    platform().notifyPause(true);
    platform().notifyPause(true);
    // Taken out between the two notices, so the plain listener hears the pause but not the resume.
    platform().unsubscribePause(plain);
    platform().notifyPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain:pause", "a:pause", "b:pause", "a:resume", "b:resume"}));
    EXPECT_FALSE(platform().paused());
}

TEST_F(PauseFixture, AComponentSwitchedOffOrDestroyedHearsNothing) {
    Listener* a = listenerNamed("a");
    Listener* b = listenerNamed("b");
    engine.step();
    a->gameObject().setActive(false);
    engine.destroy(&b->gameObject());
    engine.step();
    platform().notifyPause(true);
    EXPECT_TRUE(heard.empty());
    // Switching off does not cancel the subscription. Once active again, the component hears the
    // resume although it missed the pause.
    a->gameObject().setActive(true);
    platform().notifyPause(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:resume"}));
}

// Platform events (ad and attribution callbacks) come through the main-thread queue: they must run
// before this frame's start hooks and updates, also while the game is paused.
TEST(MainThreadQueue, IsDrainedBeforeStartsAndUpdatesOfTheFrameAlsoAtTimeScaleZero) {
    Engine engine{testing_support::fixed()};
    auto& calls = testing_support::calls();
    calls.clear();
    engine.setTimeScale(0.0f);
    engine.createObject("r")->addComponent<testing_support::Recorder>("r");
    // Cleared a second time so that calls logged while the recorder was being added do not count;
    // just those of the step remain.
    calls.clear();
    std::thread other([&] { engine.postToMainThread([&] { calls.push_back("posted"); }); });
    // Joining before the step guarantees the work is already queued, which makes the expected
    // order certain.
    other.join();
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"posted", "r.start", "r.update"}));
}

}  // namespace
