/*
 * Pins down the frame in which a tween first steps, ends and calls back, and how time scale,
 * switching off and destruction affect it. A tween made outside a frame steps in the next one; one
 * made during an update or a completion waits for the following frame. It ends in the first frame
 * whose elapsed time reaches its length. Waits in routines keep the same rule, so code may start
 * both together and find the tween's final value in place when the wait is over.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using tween_test::fixedFrames;
using tween_test::OnFirstUpdate;
using tween_test::TweenTest;

namespace {

// Starts a wait and a tween of the same length together and notes the frame each one ends in,
// and what the routine sees when it goes on.
struct Race : ComponentOf<Race> {
    float seconds = 0.0f;
    // Zero means not ended yet; the first step already counts as frame 1.
    uint64_t tweenEnd = 0, waitEnd = 0;
    // Not a number equals nothing, so a routine that never resumes cannot pass the check for 10.
    float seenX = NAN;
    // The tween is made before the wait begins, both from the same moment of the clock. On
    // resuming, the routine reads x, which is 10 only if the tween has already stepped in that
    // frame.
    Routine run() {
        tween::moveX(&gameObject(), 10.0f, seconds).onComplete([this] { tweenEnd = engine().frameCount(); });
        co_await Wait{seconds};
        waitEnd = engine().frameCount();
        seenX = transform().position().x;
    }
};

// Copied out by value, since the engine and its component end with the race.
struct RaceResult {
    uint64_t tweenEnd, waitEnd;
    float seenX;
};

RaceResult race(double frameTime, float seconds, bool startInsideAnUpdate) {
    Engine e(fixedFrames(frameTime));
    e.addModule<Tweens>();
    GameObject* o = e.createObject("racer");
    auto* r = o->addComponent<Race>();
    r->seconds = seconds;
    if (startInsideAnUpdate)
        o->addComponent<OnFirstUpdate>()->action = [r] { r->startRoutine(r->run()); };
    else
        r->startRoutine(r->run());
    // Stops in the frame the wait ends. A tween that ended later would still have 0 here and fail
    // the comparison; the limit of 2000 frames only keeps a wait that never ends from hanging the
    // test.
    for (int f = 0; f < 2000 && r->waitEnd == 0; ++f) e.step();
    return {r->tweenEnd, r->waitEnd, r->seenX};
}

TEST(TweenTiming, ATweenAndAWaitOfOneLengthStartedTogetherEndInTheSameFrameWithTheFinalValueInPlace) {
    // Lengths on and between frame boundaries, at an exact (1/64) and an inexact (1/60) frame time,
    // started outside the frame and from inside an update.
    for (double dt : {1.0 / 64.0, 1.0 / 60.0})
        for (float s : {0.0f, 1.0f / 64.0f, 1.0f / 60.0f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f / 3.0f, 1.0f})
            for (bool inside : {false, true}) {
                // No fixed frame number is expected: at 1/60 s rounding may push an end over a
                // frame boundary, and what counts is that tween and wait fall on the same side.
                RaceResult r = race(dt, s, inside);
                SCOPED_TRACE(testing::Message() << "dt " << dt << " length " << s << " inside " << inside);
                EXPECT_GT(r.waitEnd, 0u);
                EXPECT_EQ(r.tweenEnd, r.waitEnd);
                EXPECT_EQ(r.seenX, 10.0f);
            }
}

// A length between two boundaries runs to the next one: 0.05 s is 3.2 frames and ends in frame 4.
// Zero length still needs one step, so it ends in frame 1.
TEST_F(TweenTest, ATweenCompletesInTheFirstFrameWhoseElapsedClockReachesItsLength) {
    struct Row {
        float seconds;
        uint64_t frame;
    };
    // At 1/64 s a frame, made before frame 1 at clock 0.
    for (Row row : {Row{0.0f, 1}, Row{1.0f / 64.0f, 1}, Row{3.0f / 64.0f, 3}, Row{0.05f, 4}, Row{1.0f, 64}}) {
        Engine e(fixedFrames());
        e.addModule<Tweens>();
        GameObject* o = e.createObject("o");
        uint64_t done = 0;
        tween::moveX(o, 1.0f, row.seconds).onComplete([&] { done = e.frameCount(); });
        for (int f = 0; f < 100 && done == 0; ++f) e.step();
        EXPECT_EQ(done, row.frame) << "length " << row.seconds;
    }
}

// Tweens step after the updates of a frame, so this one could have moved in frame 1 already; it
// must hold still until frame 2.
TEST_F(TweenTest, ATweenMadeDuringAnUpdateDoesNotMoveInThatFrame) {
    TweenHandle h;
    obj->addComponent<OnFirstUpdate>()->action = [&] {
        h = tween::moveX(obj, 64.0f, 1.0f).ease(Ease::Linear);
    };
    frames(1);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_TRUE(tween::isActive(h));
    frames(1);
    EXPECT_EQ(x(), 1.0f) << "one frame of 1/64 s into a 1 s linear tween to 64";
}

// The clock stands still, yet an elapsed time of 0 reaches a length of 0. The end value comes with
// the step and not with the call that makes the tween.
TEST_F(TweenTest, AZeroLengthTweenEndsOnItsFirstStepEvenAtTimeScaleZero) {
    engine.setTimeScale(0.0f);
    frames(1);
    int completed = 0;
    TweenHandle h = tween::moveTo(obj, {3.0f, 4.0f}, 0.0f).onComplete([&] { ++completed; });
    EXPECT_EQ(obj->transform().position(), Vec2(0.0f, 0.0f)) << "nothing moves before the first step";
    frames(1);
    EXPECT_EQ(obj->transform().position(), Vec2(3.0f, 4.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween::isActive(h));
}

// The 100 frozen frames are not made up for: the next frame adds a single step, from 16 to 17.
TEST_F(TweenTest, TimeScaleZeroFreezesATweenAndItResumesWhereItStood) {
    tween::moveX(obj, 64.0f, 1.0f).ease(Ease::Linear);
    frames(16);
    EXPECT_EQ(x(), 16.0f);
    engine.setTimeScale(0.0f);
    frames(100);
    EXPECT_EQ(x(), 16.0f);
    engine.setTimeScale(1.0f);
    frames(1);
    EXPECT_EQ(x(), 17.0f);
}

TEST_F(TweenTest, ATweenRunsOnInScaledTime) {
    engine.setTimeScale(0.5f);
    int completed = 0;
    tween::moveX(obj, 1.0f, 0.5f).onComplete([&] { ++completed; });
    frames(63);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(completed, 1) << "0.5 s of scaled time at half speed takes 64 frames of 1/64 s";
}

// Switched off at x = 4, the object still moves by 0.5 a frame and completes on time in frame 16.
TEST_F(TweenTest, ATweenKeepsRunningWhileItsTargetIsSwitchedOff) {
    int completed = 0;
    tween::moveX(obj, 8.0f, 0.25f).ease(Ease::Linear).onComplete([&] { ++completed; });
    frames(8);
    obj->setActive(false);
    frames(4);
    EXPECT_EQ(x(), 6.0f);
    frames(4);
    EXPECT_EQ(x(), 8.0f);
    EXPECT_EQ(completed, 1);
}

// Destroying the parent takes the child with it, and the child's tween too. The 30 frames outlast
// both lengths of 16, so a completion that was only late would be caught.
TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
    int completed = 0;
    GameObject* child = engine.createObject("child", obj);
    TweenHandle own = tween::moveX(obj, 8.0f, 0.25f).onComplete([&] { ++completed; });
    TweenHandle childs = tween::moveX(child, 8.0f, 0.25f).onComplete([&] { ++completed; });
    frames(2);
    engine.destroy(obj);
    frames(1);
    EXPECT_FALSE(tween::isActive(own));
    EXPECT_FALSE(tween::isActive(childs));
    frames(30);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AnOnCompleteCanStartTheNextTweenWhichStepsFromTheNextFrame) {
    // A chain: the second leg starts where the first ended and does not step in the frame it is made.
    uint64_t secondMade = 0;
    tween::moveX(obj, 4.0f, 2.0f / 64.0f).ease(Ease::Linear).onComplete([&] {
        // The second leg reads its start here, so the final value 4 must be written before the
        // completion is called. From 4 it gains 1 a frame and reaches 8 in frame 6.
        secondMade = engine.frameCount();
        tween::moveX(obj, 8.0f, 4.0f / 64.0f).ease(Ease::Linear);
    });
    frames(2);
    EXPECT_EQ(secondMade, 2u);
    EXPECT_EQ(x(), 4.0f);
    frames(1);
    EXPECT_EQ(x(), 5.0f);
    frames(3);
    EXPECT_EQ(x(), 8.0f);
}

}  // namespace
