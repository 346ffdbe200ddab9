/*
 * Checks the settings chained onto a tween, such as ease, relative and from values, loops, delay
 * and callbacks, and the calls that end one early. The settings go onto a tween that exists but
 * has not stepped yet, and they show as frames run, except for a from value, which moves the
 * target at once. When several tweens write one property, the last made has the final word in a
 * frame. Bad requests are answered with log lines and either an inactive handle or a tween with
 * the bad part replaced.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

using namespace eng;
using tween_test::fixedFrames;
using tween_test::TweenTest;

namespace {

// The expected values are exact binary fractions, so plain equality holds. At a quarter, OutQuad
// gives 1 - 0.75 * 0.75 = 0.4375 and InOutCubic gives 4 * 0.25 * 0.25 * 0.25 = 0.0625.
TEST(Ease, EveryCurveHasItsShapeAndRunsFromZeroToOne) {
    struct Row {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    constexpr Row rows[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.ease));
        EXPECT_EQ(evaluateEase(r.ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(r.ease, 0.25f), r.quarter);
        EXPECT_EQ(evaluateEase(r.ease, 0.5f), r.half);
        EXPECT_EQ(evaluateEase(r.ease, 0.75f), r.threeQuarters);
        EXPECT_EQ(evaluateEase(r.ease, 1.0f), 1.0f);
    }
}

// Sixteen frames are a quarter of the length, where OutQuad stands at 0.4375, hence 4.375 of 10. A
// linear default would give 2.5.
TEST_F(TweenTest, ATweenThatNamesNoEaseIsOutQuadratic) {
    tween::moveX(obj, 10.0f, 1.0f);
    frames(16);
    EXPECT_EQ(x(), 4.375f);
}

// The given value is an offset from the start read when the tween is made: 3 + 2 = 5 and 0 - 1 =
// -1.
TEST_F(TweenTest, ARelativeTweenEndsAtItsStartPlusTheValue) {
    obj->transform().setPosition({3.0f, 0.0f});
    tween::moveX(obj, 2.0f, 0.25f).relative();
    tween::moveY(obj, -1.0f, 0.25f).relative().ease(Ease::InOutCubic);
    frames(16);
    EXPECT_EQ(obj->transform().position(), Vec2(5.0f, -1.0f));
}

// With a from value the end is the position the target had, 3, and the 99 is dropped. Half way
// between -7 and 3 is -2.
TEST_F(TweenTest, AFromTweenPutsItsTargetAtTheFromValueWhenMadeAndRunsToWhereItWas) {
    obj->transform().setPosition({3.0f, 1.0f});
    tween::moveX(obj, 99.0f, 0.5f).from(-7.0f).ease(Ease::Linear);
    EXPECT_EQ(x(), -7.0f) << "placed before any step";
    frames(16);
    EXPECT_EQ(x(), -2.0f);
    frames(16);
    EXPECT_EQ(x(), 3.0f);
}

TEST_F(TweenTest, AFromTweenIsInPlaceForTheNextTweenThatReadsTheTarget) {
    // A panel slides its parts in from the sound button's x: the button's own slide is set up
    // first, so the parts read its displaced x.
    GameObject* part = engine.createObject("part");
    // The from value has to be applied inside this call. If it waited for the first step, x()
    // below would still read 0 and the part would be put at -2000. The length of 0.02 s is 1.28
    // frames, so the tween ends in the second.
    tween::moveX(obj, 0.0f, 0.02f).from(2000.0f).relative();
    tween::moveX(part, 0.0f, 0.02f).from(x() - 2000.0f);
    EXPECT_EQ(part->transform().position().x, 0.0f);
    frames(2);
    EXPECT_EQ(x(), 0.0f);
}

// The target value 1 is dropped for the scale held before, so y returns to 0.5 and not to 1.
TEST_F(TweenTest, AScaleFromAFloatSetsEveryAxis) {
    obj->transform().setLocalScale({1.0f, 0.5f});
    tween::scaleTo(obj, 1.0f, 0.2f).from(3.0f);
    EXPECT_EQ(obj->transform().localScale(), Vec2(3.0f, 3.0f));
    frames(13);
    EXPECT_EQ(obj->transform().localScale(), Vec2(1.0f, 0.5f)) << "back to the scale it had";
}

// One play is 16 frames. Frame 24 is half way through the second play, frame 47 is 15/16 through
// the third, and only frame 48 completes; the ends of the first two plays are not reported.
TEST_F(TweenTest, RestartLoopsPlayFromTheStartEachTimeAndCompleteAfterTheLast) {
    int completed = 0;
    tween::moveX(obj, 4.0f, 0.25f).ease(Ease::Linear).loops(3).onComplete([&] { ++completed; });
    frames(16 + 8);
    EXPECT_EQ(x(), 2.0f);
    frames(16 + 7);
    EXPECT_EQ(x(), 3.75f);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(x(), 4.0f);
    EXPECT_EQ(completed, 1);
}

// The way back retraces the eased curve and does not ease afresh. With the default OutQuad, frame
// 4 stands at 8 * 0.4375 = 3.5 and so does frame 28; an ease restarted at the far end would give
// 0.5 there.
TEST_F(TweenTest, AYoyoLoopPlaysEverySecondRunBackwardsAsAMirrorImage) {
    TweenHandle h = tween::moveX(obj, 8.0f, 0.25f).loops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int f = 0; f < 32; ++f) {
        frames(1);
        xs.push_back(x());
    }
    // Frame k forward and frame 32 - k backward stand at the same place.
    for (int k = 1; k < 16; ++k) EXPECT_EQ(xs[k - 1], xs[32 - k - 1]) << k;
    EXPECT_EQ(xs[15], 8.0f);
    EXPECT_EQ(xs[31], 0.0f) << "an even count of plays ends at the start";
    EXPECT_FALSE(tween::isActive(h));
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletesAndTheLaterOfTwoBlinksOnOneAlphaWins) {
    // The blink of a pick-up: a slow endless yoyo, then a faster one from the alpha of that moment.
    float alpha = 1.0f;
    int completed = 0;
    auto set = [&](float a) { alpha = a; };
    tween::number(obj, 1.0f, 0.6f, 0.5f, set).loops(-1, LoopType::Yoyo).onComplete([&] { ++completed; });
    frames(20);
    // The second blink starts from the alpha the first has reached after 20 of its 32 frames, so
    // there is no jump. Both go on writing the same variable, and the later one is seen because
    // its setter runs last in the frame.
    const float then = alpha;
    TweenHandle fast = tween::number(obj, then, 0.4f, 0.25f, set).loops(-1, LoopType::Yoyo).ease(Ease::Linear);
    frames(16);
    EXPECT_EQ(alpha, 0.4f);
    frames(8);
    EXPECT_EQ(alpha, then + (0.4f - then) * 0.5f) << "half way back";
    frames(8);
    EXPECT_EQ(alpha, then);
    // A minute of frames, to show that the endless loop neither ends nor reports completion.
    frames(64 * 60);
    EXPECT_TRUE(tween::isActive(fast));
    EXPECT_EQ(completed, 0);
}

// The delay takes 32 frames and the play 16. Frame 31 is still inside the delay, with no update
// reported; frame 40 is half way through the play, and the end falls in frame 48, not later in the
// spare frames.
TEST_F(TweenTest, ADelayedTweenHoldsItsTargetThenPlaysAndEndsLater) {
    int updates = 0, completed = 0;
    uint64_t doneAt = 0;
    tween::moveX(obj, 4.0f, 0.25f).ease(Ease::Linear).delay(0.5f).onUpdate([&] { ++updates; }).onComplete([&] {
        ++completed;
        doneAt = engine.frameCount();
    });
    frames(31);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(x(), 0.0f);
    frames(9);
    EXPECT_EQ(x(), 2.0f);
    frames(20);
    EXPECT_EQ(doneAt, 48u);
    EXPECT_EQ(x(), 4.0f);
}

// The callbacks read x themselves, so the strings prove that the value is written before either is
// called. The last step reports its update first and then the completion, both with 3.
TEST_F(TweenTest, OnUpdateFollowsEveryWriteAndOnCompleteComesOnceAfterTheFinalValue) {
    std::vector<std::string> order;
    tween::moveX(obj, 3.0f, 3.0f / 64.0f)
        .ease(Ease::Linear)
        .onUpdate([&] { order.push_back("update " + std::to_string(static_cast<int>(x()))); })
        .onComplete([&] { order.push_back("complete " + std::to_string(static_cast<int>(x()))); });
    frames(10);
    EXPECT_EQ(order, (std::vector<std::string>{"update 1", "update 2", "update 3", "complete 3"}));
}

// The earlier tween keeps its own time while it is overridden. After 17 frames it writes 17, so x
// jumps there from -8 and does not resume from where the later tween left it.
TEST_F(TweenTest, TheLastMadeOfSeveralTweensOnOnePropertyWins) {
    tween::moveX(obj, 64.0f, 1.0f).ease(Ease::Linear);
    tween::moveX(obj, -8.0f, 0.25f).ease(Ease::Linear);
    frames(8);
    EXPECT_EQ(x(), -4.0f);
    frames(8);
    EXPECT_EQ(x(), -8.0f);
    frames(1);
    EXPECT_EQ(x(), 17.0f) << "once the later tween is done the earlier one writes again";
}

// The plain kill stops at 8, the value after 8 of 64 frames, and stays silent. Killing with true
// writes the end value and calls onComplete at once, without waiting for a frame.
TEST_F(TweenTest, KillingATweenLeavesItsTargetWhereItStoodUnlessAskedToComplete) {
    int completed = 0;
    TweenHandle a = tween::moveX(obj, 64.0f, 1.0f).ease(Ease::Linear).onComplete([&] { ++completed; });
    frames(8);
    tween::kill(a);
    EXPECT_FALSE(tween::isActive(a));
    frames(8);
    EXPECT_EQ(x(), 8.0f);
    EXPECT_EQ(completed, 0);

    TweenHandle b = tween::moveY(obj, 5.0f, 1.0f).onComplete([&] { ++completed; });
    frames(3);
    tween::kill(b, true);
    EXPECT_EQ(y(), 5.0f);
    EXPECT_EQ(completed, 1);
    tween::kill(b, true);
    EXPECT_EQ(completed, 1) << "a dead handle does nothing";
}

// The returned number counts the tweens ended, and passing true brings each to its end value and
// its onComplete. The move of the other object is left running until its own killAll.
TEST_F(TweenTest, KillAllEndsEveryTweenOfOneTargetOnly) {
    GameObject* other = engine.createObject("other");
    int completed = 0;
    auto count = [&] { ++completed; };
    tween::moveX(obj, 4.0f, 1.0f).onComplete(count);
    tween::scaleTo(obj, 2.0f, 1.0f).onComplete(count);
    TweenHandle others = tween::moveX(other, 4.0f, 1.0f);
    frames(2);
    EXPECT_EQ(tween::killAll(obj, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(x(), 4.0f);
    EXPECT_EQ(obj->transform().localScale(), Vec2(2.0f, 2.0f));
    EXPECT_TRUE(tween::isActive(others));
    EXPECT_EQ(tween::killAll(other), 1);
    EXPECT_FALSE(tween::isActive(others));
}

TEST_F(TweenTest, CallbacksMayKillTweensWhileTheyStep) {
    int completed = 0;
    TweenHandle self;
    // The callback holds the handle by reference, so the handle must be declared before the tween
    // is made and outlive it. It is filled in by the time the callback runs, since updates come
    // only from frames.
    self = tween::moveX(obj, 4.0f, 1.0f).onUpdate([&] { tween::kill(self); });
    tween::moveY(obj, 4.0f, 1.0f / 64.0f).onComplete([&] {
        ++completed;
        // Called from the completion of a tween that is itself on this object. It must not be
        // completed a second time, which is why the count stays at 1.
        tween::killAll(obj, true);
    });
    frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween::isActive(self));
}

TEST_F(TweenTest, AFinishedTweensHandleReadsAsInactive) {
    TweenHandle none;
    EXPECT_FALSE(tween::isActive(none));
    TweenHandle h = tween::moveX(obj, 1.0f, 2.0f / 64.0f);
    EXPECT_TRUE(tween::isActive(h));
    frames(2);
    EXPECT_FALSE(tween::isActive(h));
}

// The first four requests make no tween: a null object, a null setter, a null component and an
// object that is a template. The rest make one with the bad part replaced.
TEST_F(TweenTest, BadRequestsAreLoggedAndMakeNoTweenOrASafeOne) {
    EXPECT_FALSE(tween::isActive(tween::moveX(nullptr, 1.0f, 1.0f)));
    EXPECT_FALSE(tween::isActive(tween::number(obj, 0.0f, 1.0f, 1.0f, nullptr)));
    EXPECT_FALSE(tween::isActive(tween::number(static_cast<Component*>(nullptr), 0.0f, 1.0f, 1.0f, [](float) {})));
    engine.registerTemplate("proto", [](GameObject&) {});
    EXPECT_FALSE(tween::isActive(tween::moveX(engine.getTemplate("proto").get(), 1.0f, 1.0f)));

    // A negative or non-number length is a zero-length tween; an endless zero-length loop plays once.
    tween::moveX(obj, 2.0f, -1.0f);
    // This line logs twice, once for the length and once for the endless loop of zero length,
    // which would otherwise have no end to reach. With the four above, the negative length and the
    // wrong from value that makes eight.
    tween::moveY(obj, 3.0f, NAN).loops(-1);
    // A from value with the wrong number of channels is ignored.
    tween::scaleTo(obj, 2.0f, 1.0f / 64.0f).from(Color::white());
    frames(1);
    EXPECT_EQ(obj->transform().position(), Vec2(2.0f, 3.0f));
    EXPECT_EQ(obj->transform().localScale(), Vec2(2.0f, 2.0f));
    EXPECT_EQ(log.count("tween:"), 8u) << "one line for each bad request";
}

TEST(TweenModule, AnEngineWithoutTheTweenModuleLogsAndIgnoresTweens) {
    testing_support::LogCapture captured;
    Engine e(fixedFrames());
    GameObject* o = e.createObject("o");
    // A zero-length tween would reach 1 in the first step, so an x that is still 0 shows that no
    // tween was made.
    TweenHandle h = tween::moveX(o, 1.0f, 0.0f);
    e.step();
    EXPECT_EQ(captured.count("no Tweens module"), 1u);
    EXPECT_FALSE(tween::isActive(h));
    EXPECT_EQ(o->transform().position().x, 0.0f);
}

}  // namespace
