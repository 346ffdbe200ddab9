#include <gtest/gtest.h>

#include <vector>

#include "game/behaviours/Boss04Hand.h"
#include "game/behaviours/FireSaoshe.h"
#include "game/behaviours/FireYaobai.h"
#include "game/behaviours/FireYaobaiNew.h"
#include "game/behaviours/chaoxiang.h"
#include "game/behaviours/chaoxiang2.h"
#include "tests/game/behaviours/FrameScene.h"

namespace game {
namespace {

using namespace behaviours_test;

using AimTest = BehaviourTest;

// The angle accumulated on the object, unwrapped, so a swing below 0 reads as negative.
float turned(const eng::Component* c) { return c->transform().localRotation(); }

template <class Aimer>
void checkAimsItsDownAtTheShip() {
    struct Row {
        Vec2 ship;
        float rotation;
    };
    const Row rows[] = {{{0, -4}, 0}, {{3, 3}, 90}, {{-3, 3}, 270}, {{0, 10}, 180}, {{5, -2}, 45}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ship at (" << r.ship.x << ", " << r.ship.y << ")");
        Scene s;
        s.ship(r.ship);
        auto* a = s.with<Aimer>(Vec2{0.0f, 3.0f}, 10.0f);
        s.frames(1);
        EXPECT_NEAR(a->transform().rotation(), r.rotation, 1e-3f);
        Vec2 down = -a->transform().up();
        EXPECT_NEAR(Vec2::dot(down, (r.ship - Vec2{0.0f, 3.0f}).normalized()), 1.0f, 1e-5f);
    }
}

TEST_F(AimTest, BothAimersPointTheirDownAxisAtTheShip) {
    checkAimsItsDownAtTheShip<chaoxiang>();
    checkAimsItsDownAtTheShip<Enemychaoxiang>();
}

TEST_F(AimTest, AnAimerSnapsBackToUnturnedInTheFrameAfterTheShipIsDestroyed) {
    Scene s;
    eng::GameObject* ship = s.ship({3.0f, 3.0f});
    auto* a = s.with<chaoxiang>(Vec2{0.0f, 3.0f});
    auto* b = s.with<Enemychaoxiang>(Vec2{0.0f, 3.0f});
    s.frames(1);
    eng::destroy(ship);
    s.frames(1);
    EXPECT_NEAR(a->transform().rotation(), 90.0f, 1e-3f) << "the ship lives to the end of its frame";
    s.frames(1);
    EXPECT_EQ(a->transform().rotation(), 0.0f);
    EXPECT_EQ(b->transform().rotation(), 0.0f);
}

TEST_F(AimTest, AnAimerWithTheShipOnTopOfItKeepsItsRotation) {
    Scene s;
    s.ship({1.0f, 1.0f});
    auto* a = s.with<Enemychaoxiang>(Vec2{1.0f, 1.0f + 1e-6f}, 37.0f);
    s.frames(2);
    EXPECT_FLOAT_EQ(a->transform().rotation(), 37.0f);
}

TEST_F(AimTest, AFollowerClosesItsShareOfTheAngleTheShorterWay) {
    struct Row {
        float from, target, rotateSpeed;
        std::vector<float> frames;  // the rotation after each frame, in [0, 360)
    };
    const Row rows[] = {
        {0, 80, 32, {40, 60, 70}},        // half of what is left, each frame
        {350, 30, 32, {10, 20, 25}},      // through 0, not the long way round
        {30, 350, 32, {10, 0, 355}},
        {0, 90, 0, {0, 0, 0}},            // never turns
        {0, 90, 64, {90, 90, 90}},        // a share of 1 takes the target at once
        {10, 200, 640, {200, 200, 200}},  // so does anything above it
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " toward " << r.target << " at " << r.rotateSpeed);
        Scene s;
        eng::GameObject* target = s.object("target", {}, r.target);
        auto* f = s.with<chaoxiang2>(Vec2{}, r.from);
        f->lookTarget = target;
        f->rotateSpeed = r.rotateSpeed;
        for (float expected : r.frames) {
            s.frames(1);
            EXPECT_NEAR(f->transform().rotation(), expected, 1e-3f);
        }
    }
}

TEST_F(AimTest, AFollowerWithoutATargetStaysAndSaysSoOnce) {
    Scene s;
    auto* f = s.with<chaoxiang2>(Vec2{}, 20.0f);
    f->rotateSpeed = 10.0f;
    s.frames(3);
    EXPECT_FLOAT_EQ(f->transform().rotation(), 20.0f);
    EXPECT_EQ(log.count("lookTarget"), 1u);
}

TEST_F(AimTest, ASweepStepsInItsFirstFrameAndThenEveryIntervalBoostedOrNot) {
    struct Row {
        bool rateUp;
        float jiange;
        std::vector<int> stepFrames;  // 1/64 s frames
    };
    // 0.25 s is 16 frames; bought, the interval is 0.25 x 0.75 = 0.1875 s, 12 frames.
    const Row rows[] = {{false, 0.25f, {1, 17, 33, 49}}, {true, 0.25f, {1, 13, 25, 37, 49}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rateUp ? "boost bought" : "no boost");
        Scene s;
        G_V_C::isRateUp = r.rateUp;
        auto* f = s.with<FireSaoshe>();
        f->jiange = r.jiange;
        f->rate = 0.25f;
        std::vector<int> steps;
        float last = 0.0f;
        for (int frame = 1; frame <= 49; ++frame) {
            s.frames(1);
            if (turned(f) != last) steps.push_back(frame);
            last = turned(f);
        }
        EXPECT_EQ(steps, r.stepFrames);
        EXPECT_EQ(last, 3.0f * static_cast<float>(r.stepFrames.size()));
    }
}

TEST_F(AimTest, ABackAndForthSweepReversesOnEveryNumChangeThStep) {
    struct Row {
        int numChange;
        std::vector<float> angles;  // after each step
    };
    const Row rows[] = {
        {2, {3, 0, -3, 0, 3, 0, -3}},
        {1, {-3, 0, -3, 0, -3, 0}},  // only ever the start and one step from it
        {3, {3, 6, 3, 0, -3, 0, 3}},
        {0, {3, 6, 9, 12}},          // never reverses
        {-2, {3, 0, -3, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "numChange " << r.numChange);
        Scene s;
        auto* f = s.with<FireSaoshe>();
        f->isYaobai = true;
        f->numChange = r.numChange;  // jiange 0: one step a frame
        for (float expected : r.angles) {
            s.frames(1);
            EXPECT_EQ(turned(f), expected);
        }
    }
}

TEST_F(AimTest, ASwingByFramesTurnsFourDegreesEachRenderedFramePausedOrNot) {
    // The defaults: 3 frames of +4, then 6 of -4 and 6 of +4 in turn.
    const std::vector<float> angles = {4, 8, 12, 8, 4, 0, -4, -8, -12, -8, -4, 0, 4, 8, 12, 8, 4};
    struct Row {
        double frameTime;
        float timeScale;
    };
    constexpr Row rows[] = {{1.0 / 60.0, 1.0f}, {1.0 / 30.0, 1.0f}, {1.0 / 60.0, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.frameTime << ", time scale " << r.timeScale);
        Scene s(r.frameTime);
        s.engine.setTimeScale(r.timeScale);
        auto* f = s.with<FireYaobai>(Vec2{}, 25.0f);
        f->isYaobai = true;
        f->isFangxiang = true;
        for (size_t i = 0; i < angles.size(); ++i) {
            s.frames(1);
            EXPECT_EQ(turned(f), angles[i]) << "frame " << i + 1;
        }
    }
}

TEST_F(AimTest, ASwingByFramesWithoutBackAndForthTurnsOnFromWhereItStood) {
    Scene s;
    auto* f = s.with<FireYaobai>(Vec2{}, 25.0f);
    s.frames(5);
    EXPECT_EQ(turned(f), 45.0f);
}

TEST_F(AimTest, ASwingInTimeGoesEightDegreesThenSwingsOneFrameLongerThanFuduEachWay) {
    struct Row {
        int frame;
        float angle;
    };
    // 1/16 degree a frame at 4 degrees a second. The reversing frame counts from 0 again and
    // still turns, so each later half-swing is 257 frames, not 256.
    constexpr Row rows[] = {{1, 0.0625f},  {128, 8.0f},  {129, 7.9375f},  {385, -8.0625f},
                            {386, -8.0f},  {642, 8.0f},  {643, 7.9375f}};
    Scene s;
    auto* f = s.with<FireYaobaiNew>();
    f->isYaobai = true;
    for (const Row& r : rows) {
        s.toFrame(r.frame);
        EXPECT_EQ(turned(f), r.angle) << "frame " << r.frame;
    }
    s.engine.setTimeScale(0.0f);
    s.frames(1);  // the scale counts from the next frame's delta
    float held = turned(f);
    s.frames(30);
    EXPECT_EQ(turned(f), held) << "a pause holds the swing";
}

TEST_F(AimTest, ABossArmWaitsForTheClockThenTurnsFirstAgainstItsSpeed) {
    struct Row {
        int framesBefore;  // engine frames run before the boss appears
        float timeWait;
        int firstTurnFrame;  // counted from the boss's first frame
    };
    // 0.5 s is 32 frames of the clock: the arm waits while the clock is not above it.
    constexpr Row rows[] = {{64, 0.5f, 1}, {0, 0.5f, 33}, {16, 0.5f, 17}, {0, 0.0f, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "appears after " << r.framesBefore << " frames");
        Scene s;
        s.frames(r.framesBefore);
        auto* arm = s.with<Boss04Hand>();
        arm->timeWait = r.timeWait;
        arm->speed = 64.0f;  // 1 degree a frame
        arm->jiange = 100.0f;
        s.frames(r.firstTurnFrame - 1);
        EXPECT_EQ(turned(arm), 0.0f);
        s.frames(1);
        EXPECT_EQ(turned(arm), -1.0f);
        EXPECT_EQ(arm->speed, -64.0f);
    }
}

TEST_F(AimTest, ABossArmReversesEveryIntervalOfTheEngineClock) {
    Scene s;
    s.frames(64);
    auto* arm = s.with<Boss04Hand>();
    arm->speed = 64.0f;
    arm->jiange = 0.25f;  // 16 frames
    struct Row {
        int frame;
        float angle;
    };
    // The arm's frames: reversed in its frame 1 (clock 65/64, next 81/64), again in its frame 18
    // (clock 82/64 > 81/64).
    constexpr Row rows[] = {{1, -1}, {17, -17}, {18, -16}, {34, 0}, {35, -1}};
    for (const Row& r : rows) {
        s.toFrame(64 + r.frame);
        EXPECT_EQ(turned(arm), r.angle) << "frame " << r.frame;
    }
    s.engine.setTimeScale(0.0f);
    s.frames(40);
    EXPECT_EQ(turned(arm), -1.0f) << "a pause holds the arm and its clock";
}

}  // namespace
}  // namespace game
