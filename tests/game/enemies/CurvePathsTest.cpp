/*
 * Checks the enemy curve paths in two ways: as step tables read through curves::path and
 * curves::stepLength, and as routines that move an EnemyMoveAI. The table tests need no engine.
 * The CurvePathRun tests start quxianAI directly on an enemy, step the engine in frames of 1/64 s
 * and read the transform, so their expected times follow from the speed and time constant given to
 * the enemy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "game/enemies/EnemyCurvePaths.h"
#include "game/enemies/EnemyMoveAI.h"
#include "tests/game/enemies/EnemyScene.h"

namespace game {
namespace {

using curves::Op;
using curves::Step;
using enemies_test::EnemyTest;

// Compares modulo a full turn, since deltaAngle takes the shorter way round: 285 and -75 count as
// equal.
bool sameAngle(float a, float b) { return std::fabs(eng::deltaAngle(a, b)) < 1e-4f; }

// Each odd path is its even neighbour with x offsets and turn angles negated; waits, lengths
// and heights unchanged. 18/19 and 22/23 are different paths.
TEST(CurvePaths, MirrorPairsStayMirrored) {
    // The pairs run from 0/1 to 36/37, so even + 1 stays inside the table only while kPathCount is
    // even.
    for (int even = 0; even < curves::kPathCount; even += 2) {
        if (even == 18 || even == 22) continue;
        SCOPED_TRACE(even);
        auto a = curves::path(even);
        auto b = curves::path(even + 1);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& l = a[i];
            const Step& r = b[i];
            EXPECT_EQ(l.op, r.op);
            EXPECT_EQ(l.per, r.per);
            EXPECT_EQ(l.length, r.length);
            EXPECT_EQ(l.random, r.random);
            if (l.op == Op::YTo) {
                EXPECT_EQ(std::pair(l.value, l.valueTo), std::pair(r.value, r.valueTo));
            } else if (l.op == Op::Turn) {
                EXPECT_TRUE(sameAngle(-l.value, r.value)) << l.value << " vs " << r.value;
            } else if (l.op != Op::Wait) {
                // Negating a range also swaps its ends: a slide of 1 to 4 mirrors to -4 to -1, so
                // value is held against the other side's valueTo.
                EXPECT_EQ(-l.value, r.valueTo);
                EXPECT_EQ(-l.valueTo, r.value);
            }
        }
    }
}

TEST(CurvePaths, TheTwoPathsOutsideTheMirrorRuleDiffer) {
    for (int even : {18, 22}) {
        auto a = curves::path(even);
        auto b = curves::path(even + 1);
        EXPECT_FALSE(a.size() == b.size() && sameAngle(-a[0].value, b[0].value)) << even;
    }
    // 27 names 190 where a plain mirror would name -170: the same end by the shorter way.
    EXPECT_EQ(curves::path(27)[0].value, 190.0f);
}

TEST(CurvePaths, IdsOutsideTheTableHaveNoSteps) {
    EXPECT_TRUE(curves::path(-1).empty());
    EXPECT_TRUE(curves::path(38).empty());
    EXPECT_EQ(curves::path(37).size(), 4u);
}

TEST(CurvePaths, TheCrossOfPathZeroLastsThreeAndAHalfOverPointFourS) {
    float length = curves::stepLength(curves::path(0)[0], 1.8f, 8.0f);
    // 3.5 / (0.4 * 1.8) = 4.8611, so the speed sets this length and the time constant of 8 does
    // not enter.
    EXPECT_NEAR(length, 4.8611f, 1e-4f);
    EXPECT_EQ(curves::stepLength(curves::path(16)[1], 1.0f, 6.0f), 2.0f);  // turn over T/3
}

class CurvePathRun : public EnemyTest {
protected:
    EnemyMoveAI* enemy(float s, float t, eng::Vec2 at = {}) {
        EnemyMoveAI* m = object("enemy", at)->addComponent<EnemyMoveAI>();
        m->movingAI = -1;  // the path alone, no pattern flight
        m->MoveSpeed = s;
        m->standbyAttackTime = t;
        return m;
    }
    float angle(EnemyMoveAI* m) const { return m->transform().rotation(); }
};

TEST_F(CurvePathRun, PathFourWaitsHalfOfTThenTurnsToMinus75) {
    EnemyMoveAI* m = enemy(2.5f, 4.0f);
    m->startRoutine(m->quxianAI(4));
    seconds(2.0);
    EXPECT_FLOAT_EQ(angle(m), 0.0f);
    seconds(1.0);
    EXPECT_GT(angle(m), 285.0f);  // on its way down from 360 towards 285
    EXPECT_LT(angle(m), 360.0f);
    // The turn takes the other half of T, 2 s; two spare frames let it finish.
    seconds(1.0 + 2 * enemies_test::kFrame);
    EXPECT_TRUE(sameAngle(angle(m), -75.0f)) << angle(m);
}

TEST_F(CurvePathRun, PathZeroCrossesSidewaysAndSettlesAtARandomHeight) {
    EnemyMoveAI* m = enemy(1.8f, 8.0f, {-4.5f, -5.0f});
    m->startRoutine(m->quxianAI(0));
    // 312 frames, the first whole count past the cross's 311.1, so x has landed on -4.5 + 3.5 =
    // -1.
    seconds(4.875);  // the cross lasts 4.8611 s
    EXPECT_FLOAT_EQ(m->transform().position().x, -1.0f);
    EXPECT_LT(m->transform().position().y, 2.5f);
    seconds(3.2);
    float y = m->transform().position().y;
    EXPECT_GE(y, 1.3f);
    EXPECT_LE(y, 2.5f);
}

TEST_F(CurvePathRun, PathTwentyEndsWhere125Would) {
    EnemyMoveAI* m = enemy(2.5f, 3.0f);
    m->startRoutine(m->quxianAI(20));
    seconds(3.5);  // waits of T/3, T/3 and T/2
    EXPECT_TRUE(sameAngle(angle(m), 330.0f)) << angle(m);
    // The last turn takes T/4 = 0.75 s; the extra 0.1 s makes sure that it has ended.
    seconds(0.75 + 0.1);
    EXPECT_TRUE(sameAngle(angle(m), 125.0f)) << angle(m);
}

TEST_F(CurvePathRun, PathFourteenSlidesOutAndBackPastTheStart) {
    EnemyMoveAI* m = enemy(0.5f, 12.0f, {-4.5f, 1.0f});
    m->startRoutine(m->quxianAI(14));
    seconds(6.0 + enemies_test::kFrame);
    EXPECT_NEAR(m->transform().position().x, 0.0f, 1e-5f);
    seconds(6.0);
    // Out by 4.5 to x = 0 in the first T/2, then back by 6, which ends 1.5 beyond the start at
    // -4.5.
    EXPECT_FLOAT_EQ(m->transform().position().x, -6.0f);
    EXPECT_FLOAT_EQ(m->transform().position().y, 1.0f);
}

TEST_F(CurvePathRun, AnUnknownPathDoesNothing) {
    EnemyMoveAI* m = enemy(1.0f, 3.0f, {1.0f, 2.0f});
    m->startRoutine(m->quxianAI(40));
    seconds(2.0);
    EXPECT_EQ(m->transform().position(), eng::Vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(angle(m), 0.0f);
}

}  // namespace
}  // namespace game
