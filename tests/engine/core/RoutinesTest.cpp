/*
 * Drives routines (coroutines owned by a component) frame by frame and checks when each one
 * starts, resumes and ends. The fixture holds an engine with a fixed frame of 1/64 s, one Runner
 * and a list of words; routine bodies push words onto the list, and a test steps the engine and
 * compares the list. A body runs up to its first wait inside startRoutine, so the component's log
 * pointer has to be set before that call. The later tests cover what ends a routine early: a stop,
 * switching off the object, or destroying it. 1/64 is exact in binary, so the clock gathers no
 * rounding error.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace eng;
using testing_support::calls;
using testing_support::fixed;

namespace {

// Each body pushes a word before its first co_await, so log must point at a list before any of
// these routines is started.
struct Runner : ComponentOf<Runner> {
    std::vector<std::string>* log = nullptr;
    Routine waits(float s) {
        log->push_back("begin");
        co_await Wait{s};
        log->push_back("after");
    }
    Routine frames() {
        log->push_back("f0");
        co_await NextFrame{};
        log->push_back("f1");
        co_await NextFrame{};
        log->push_back("f2");
    }
    Routine child() {
        log->push_back("child-begin");
        co_await Wait{2.0f / 64.0f};
        log->push_back("child-end");
    }
    // Awaiting a Routine runs the child as part of this one: the child's first word comes right
    // after "parent-begin", and "parent-end" has to wait for the child's end.
    Routine parent() {
        log->push_back("parent-begin");
        co_await child();
        log->push_back("parent-end");
    }
};

struct RoutinesTest : ::testing::Test {
    Engine engine{fixed()};
    std::vector<std::string> out;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = engine.createObject("r")->addComponent<Runner>();
        runner->log = &out;
    }
    // Frame number (1-based) at which "after" first appears.
    int frameOfAfter(int maxFrames) {
        for (int f = 1; f <= maxFrames; ++f) {
            engine.step();
            if (!out.empty() && out.back() == "after") return f;
        }
        return -1;
    }
};

TEST_F(RoutinesTest, TheFirstStepRunsInsideTheCaller) {
    runner->startRoutine(runner->waits(1.0f));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutinesTest, AScaledWaitResumesOnTheFirstFrameAtWhichItsTimeHasPassed) {
    struct Row {
        float seconds;
        int frame;
    };
    // At 1/64 s a frame: started before frame 1 (clock 0).
    for (Row row : {Row{0.0f, 1}, Row{1.0f / 64.0f, 1}, Row{3.0f / 64.0f, 3}, Row{0.05f, 4}, Row{1.0f, 64}}) {
        // Each row gets its own engine, so the wait starts at clock 0. For 0.05 s the clock reads
        // 3/64 = 0.046875 after frame 3, which is too early, and 4/64 = 0.0625 after frame 4, so
        // the routine resumes in frame 4.
        Engine e(fixed());
        std::vector<std::string> log;
        auto* r = e.createObject("r")->addComponent<Runner>();
        r->log = &log;
        r->startRoutine(r->waits(row.seconds));
        int at = -1;
        for (int f = 1; f <= 200 && at < 0; ++f) {
            e.step();
            // startRoutine has already pushed "begin", so back() has an element to read from the
            // first frame on.
            if (log.back() == "after") at = f;
        }
        EXPECT_EQ(at, row.frame) << "wait " << row.seconds;
    }
}

TEST_F(RoutinesTest, AWaitNeverResumesInTheFrameItBegan) {
    struct Late : ComponentOf<Late> {
        std::vector<std::string>* log = nullptr;
        bool once = false;
        Routine r() {
            co_await Wait{0.0f};
            log->push_back("after");
        }
        void update() override {
            if (!once) {
                // update runs every frame; the flag limits the test to one routine, begun in frame
                // 1.
                once = true;
                startRoutine(r());
            }
        }
    };
    auto* l = engine.createObject("l")->addComponent<Late>();
    l->log = &out;
    engine.step();  // update starts it; routines step of this frame must not resume it
    EXPECT_TRUE(out.empty());
    engine.step();
    EXPECT_EQ(out, (std::vector<std::string>{"after"}));
}

TEST_F(RoutinesTest, APositiveWaitStandsStillAtTimeScaleZero) {
    runner->startRoutine(runner->waits(2.0f / 64.0f));
    engine.step();
    // The first step took the clock to 1/64 s, half of the 2/64 s wait. A hundred frames at scale
    // 0 add nothing to it, and the single step after the scale returns to 1 reaches 2/64 s and
    // resumes the routine.
    engine.setTimeScale(0.0f);
    engine.run(100);
    EXPECT_EQ(out.back(), "begin");
    engine.setTimeScale(1.0f);
    engine.step();  // the frame after the change still has delta 0? no: the change counts from the next frame
    EXPECT_EQ(out.back(), "after");
}

TEST_F(RoutinesTest, OneFrameWaitsResumeOnceAFrame) {
    runner->startRoutine(runner->frames());
    // "f0" was pushed inside startRoutine; each step then passes exactly one NextFrame.
    EXPECT_EQ(out.size(), 1u);
    engine.step();
    EXPECT_EQ(out.back(), "f1");
    engine.step();
    EXPECT_EQ(out.back(), "f2");
}

TEST_F(RoutinesTest, AChildRoutineRunsInlineAndItsParentGoesOnInTheSameStep) {
    runner->startRoutine(runner->parent());
    EXPECT_EQ(out, (std::vector<std::string>{"parent-begin", "child-begin"}));
    engine.step();
    // One frame is half of the child's 2/64 s wait, so nothing is added. The second step ends the
    // child and, without a further frame, the parent.
    EXPECT_EQ(out.size(), 2u);
    engine.step();
    EXPECT_EQ(out, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutinesTest, AChildThatStopsItsRoutineAsItEndsDoesNotHandControlBackToTheParent) {
    struct Stopper : ComponentOf<Stopper> {
        std::vector<std::string>* log = nullptr;
        // Written by the test from the result of startRoutine, and read by child only after its
        // first wait, when that assignment has been made.
        RoutineId id = 0;
        Routine other() {
            co_await NextFrame{};
            log->push_back("other");
        }
        Routine child() {
            // This wait lets startRoutine return, so that id is filled in before child uses it
            // below.
            co_await NextFrame{};
            // Routines started here grow the list of routines under the resume that runs this one.
            for (int i = 0; i < 8; ++i) startRoutine(other());
            // The stop comes from inside the routine being stopped. A running body can't be cut
            // off between two waits, so "child-end" is still pushed, but the parent waiting on
            // this child must not be resumed.
            stopRoutine(id);
            log->push_back("child-end");
        }
        Routine parent() {
            co_await child();
            log->push_back("parent-end");
        }
    };
    auto* s = engine.createObject("s")->addComponent<Stopper>();
    s->log = &out;
    s->id = s->startRoutine(s->parent());
    engine.run(3);
    std::vector<std::string> expected{"child-end"};
    // stopRoutine(id) ends that one routine only: the eight started just before it, on the same
    // component, each push "other" in a later frame, after "child-end".
    expected.insert(expected.end(), 8, "other");
    EXPECT_EQ(out, expected);
}

TEST_F(RoutinesTest, RoutinesEndWhenTheObjectIsSwitchedOffAndDoNotComeBack) {
    runner->startRoutine(runner->frames());
    runner->gameObject().setActive(false);
    // A frame passes while the object is off; switching it on again must not revive the routine,
    // so "f1" never appears.
    engine.step();
    runner->gameObject().setActive(true);
    engine.run(3);
    EXPECT_EQ(out, (std::vector<std::string>{"f0"}));
}

TEST_F(RoutinesTest, RoutinesEndWhenTheOwnerIsDestroyed) {
    runner->startRoutine(runner->frames());
    engine.destroy(&runner->gameObject());
    engine.step();  // routines run before destroys: f1 still happens in this frame
    engine.run(3);
    EXPECT_EQ(out, (std::vector<std::string>{"f0", "f1"}));
}

TEST_F(RoutinesTest, StopAllRoutinesEndsThem) {
    runner->startRoutine(runner->frames());
    runner->stopAllRoutines();
    engine.run(3);
    EXPECT_EQ(out, (std::vector<std::string>{"f0"}));
}

TEST_F(RoutinesTest, DelayedCallsRunAtTheirTimeInStartOrder) {
    runner->invoke([&] { out.push_back("b"); }, 2.0f / 64.0f);
    // Started second but due one frame before the others, so it runs first. "b" and "c" are due at
    // the same time and keep the order in which they were started.
    runner->invoke([&] { out.push_back("a"); }, 1.0f / 64.0f);
    runner->invoke([&] { out.push_back("c"); }, 2.0f / 64.0f);
    engine.step();
    EXPECT_EQ(out, (std::vector<std::string>{"a"}));
    engine.step();
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutinesTest, WaitUntilIsCheckedEachFrame) {
    bool go = false;
    struct U : ComponentOf<U> {
        bool* go = nullptr;
        std::vector<std::string>* log = nullptr;
        Routine r() {
            // The condition reads the test's variable through the pointer each time it is asked,
            // so the test can change the answer between frames.
            co_await WaitUntil{[this] { return *go; }};
            log->push_back("go");
        }
    };
    auto* u = engine.createObject("u")->addComponent<U>();
    u->go = &go;
    u->log = &out;
    u->startRoutine(u->r());
    engine.run(3);
    EXPECT_TRUE(out.empty());
    go = true;
    engine.step();
    EXPECT_EQ(out, (std::vector<std::string>{"go"}));
}

TEST_F(RoutinesTest, ARoutineThatSwitchesOffItsOwnObjectEndsAtItsNextWait) {
    struct Self : ComponentOf<Self> {
        std::vector<std::string>* log = nullptr;
        Routine r() {
            co_await NextFrame{};
            // Switching off does not interrupt the body, which goes on to its next co_await; there
            // the routine ends, and the remaining frames of run(4) push nothing.
            gameObject().setActive(false);
            log->push_back("still running to the wait");
            co_await NextFrame{};
            log->push_back("never");
        }
    };
    auto* s = engine.createObject("s")->addComponent<Self>();
    s->log = &out;
    s->startRoutine(s->r());
    engine.run(4);
    EXPECT_EQ(out, (std::vector<std::string>{"still running to the wait"}));
}

}  // namespace
