#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/state/G_V_C.h"
#include "tests/game/enemies/EnemyScene.h"

namespace game {
namespace {

using enemies_test::EnemyTest;
using enemies_test::kFrame;
using enemies_test::seedWhoseFirstDrawIs;
using eng::Vec2;

constexpr float kDt = static_cast<float>(kFrame);

class MovePatterns : public EnemyTest {
protected:
    // An enemy as the spawner leaves it: at the spawner's point, unturned, with its pattern.
    EnemyMoveAI* enemy(int pattern, Vec2 spawnedAt = {0.0f, 10.0f}) {
        EnemyMoveAI* m = object("enemy", spawnedAt)->addComponent<EnemyMoveAI>();
        m->movingAI = pattern;
        return m;
    }
    // Makes the coin of a sided pattern's first frame come up r.
    void coin(int r) { engine.random().setSeed(seedWhoseFirstDrawIs(0, 2, r)); }
    static Vec2 pos(EnemyMoveAI* m) { return m->transform().position(); }
    static float angle(EnemyMoveAI* m) { return m->transform().rotation(); }
};

TEST_F(MovePatterns, AnIdOutsideTheTableNeverMoves) {
    for (int id : {39, -1}) {
        EnemyMoveAI* m = enemy(id, {1.0f, 2.0f});
        frames(64);
        EXPECT_EQ(pos(m), Vec2(1.0f, 2.0f)) << id;
        EXPECT_FALSE(m->isRunOnce);
    }
}

TEST_F(MovePatterns, PatternZeroEntersAtTheTopAndFallsAtItsSpeed) {
    EnemyMoveAI* m = enemy(0);
    frames(1);
    float x = pos(m).x;
    EXPECT_GE(x, -3.0f);
    EXPECT_LE(x, 3.0f);
    EXPECT_FLOAT_EQ(pos(m).y, 6.0f - kDt);  // placed, then the first frame's fall
    frames(63);
    EXPECT_FLOAT_EQ(pos(m).y, 5.0f);
    EXPECT_FLOAT_EQ(pos(m).x, x);
}

TEST_F(MovePatterns, PatternOneSlowsAndAimsInsideItsWindowOnly) {
    object("ship", {4.0f, -4.0f});
    G_V_C::gameObjCharacter = engine.findByName("ship");
    EnemyMoveAI* m = enemy(1);
    m->standbyAttackTime = 3.0f;
    frames(1);
    m->moToAttTime = 2.0f;
    frames(127);  // timer1 = 2 s: the window opens at this frame
    float y = pos(m).y;
    frames(1);
    EXPECT_NEAR(y - pos(m).y, 0.2f * kDt, 1e-4f);
    EXPECT_NE(angle(m), 0.0f);  // turned towards the ship
    frames(191);  // timer1 = 5 s: out of the window again
    EXPECT_FLOAT_EQ(angle(m), 0.0f);
    y = pos(m).y;
    frames(1);
    EXPECT_NEAR(y - pos(m).y, kDt, 1e-5f);
}

TEST_F(MovePatterns, PatternTwoSwaysOnlyInsideItsWindow) {
    EnemyMoveAI* m = enemy(2);
    frames(1);
    m->moToAttTime = 1.0f;
    EXPECT_FLOAT_EQ(m->MoveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(m->standbyAttackTime, 8.0f);
    frames(62);
    EXPECT_FLOAT_EQ(m->timer2, 0.0f);  // the countdown stands outside the window
    frames(1);  // timer1 = 1 s
    EXPECT_NEAR(m->timer2, 5.8667f, 1e-4f);
    float y = pos(m).y;
    float x = pos(m).x;
    frames(64);
    EXPECT_FLOAT_EQ(pos(m).y, y);  // no dive while it sways
    EXPECT_GT(pos(m).x, x);
}

TEST_F(MovePatterns, PatternThreeBrakesAfterTThenClimbsButNotWhilePaused) {
    EnemyMoveAI* m = enemy(3);
    m->standbyAttackTime = 3.0f;
    frames(191);
    EXPECT_FLOAT_EQ(m->MoveSpeed, 1.0f);
    frames(1);  // timer1 = 3 s
    EXPECT_FLOAT_EQ(m->MoveSpeed, 0.98f);
    engine.setTimeScale(0.0f);
    frames(30);
    EXPECT_FLOAT_EQ(m->MoveSpeed, 0.98f);  // the pause costs it no speed
    engine.setTimeScale(1.0f);
    frames(50);
    EXPECT_LT(m->MoveSpeed, 0.0f);  // past 0 after 50 braking frames, so it now rises
    float y = pos(m).y;
    frames(1);
    EXPECT_GT(pos(m).y, y);
}

TEST_F(MovePatterns, PatternSixWithCurveFourDivesThenTurnsLeftAndSlightlyDown) {
    coin(0);
    EnemyMoveAI* m = enemy(6);
    frames(1);
    EXPECT_FLOAT_EQ(m->standbyAttackTime, 3.0f);
    frames(95);  // 1.5 s: straight down
    EXPECT_FLOAT_EQ(angle(m), 0.0f);
    frames(97);
    EXPECT_NEAR(eng::deltaAngle(angle(m), -75.0f), 0.0f, 1e-3f);
    Vec2 before = pos(m);
    frames(1);
    Vec2 step = pos(m) - before;
    EXPECT_LT(step.x, 0.0f);
    EXPECT_LT(step.y, 0.0f);
    EXPECT_GT(std::fabs(step.x), std::fabs(step.y));
}

TEST_F(MovePatterns, TheSidedPatternsEnterOnTheCoinsSide) {
    for (int r : {0, 1}) {
        coin(r);
        EnemyMoveAI* m = enemy(4);
        frames(1);
        EXPECT_FLOAT_EQ(pos(m).x, r == 1 ? 4.5f : -4.5f);
        EXPECT_FLOAT_EQ(m->initV3.y, -5.0f);
    }
}

TEST_F(MovePatterns, ACustomPointPlacesTheOwnPointPatternsAndLeavesTheOthersWhereSpawned) {
    EnemyMoveAI* boss = enemy(37);
    boss->isCustomV3 = true;
    boss->spwanV3 = {2.0f, 7.0f};
    EnemyMoveAI* side = enemy(8, {-1.0f, 3.0f});
    side->isCustomV3 = true;
    side->spwanV3 = {2.0f, 7.0f};
    frames(1);
    EXPECT_FLOAT_EQ(pos(boss).x, 2.0f);
    frames(127);
    // No curve: it only falls at its forced speed of 2.
    EXPECT_FLOAT_EQ(pos(side).x, -1.0f);
    EXPECT_NEAR(pos(side).y, 3.0f - 2.0f * 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(angle(side), 0.0f);
}

TEST_F(MovePatterns, PatternThirtyFourSwaysAroundTheCentreAndStopsDescendingAfterFiveSeconds) {
    EnemyMoveAI* m = enemy(34);
    m->standbyAttackTime = 3.0f;
    frames(1);
    EXPECT_FLOAT_EQ(m->initV3.x, -0.75f);
    EXPECT_FLOAT_EQ(m->timer2, 6.0f);
    frames(192);  // the first half of the sway, 3 s from the first frame, is done
    EXPECT_NEAR(pos(m).x, 0.75f, 1e-5f);
    frames(127);  // timer1 = 5 s
    float y = pos(m).y;
    frames(1);
    EXPECT_FLOAT_EQ(m->MoveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(pos(m).y, y);
}

TEST_F(MovePatterns, PatternThirtySixRoamsToTargetsWithoutOvershooting) {
    EnemyMoveAI* m = enemy(36);
    frames(1);
    m->initV3 = {0.0f, 6.0f - 3.0f * kDt * 0.5f};
    frames(1);
    EXPECT_EQ(pos(m), m->initV3);  // nearer than S dt: reached exactly
    EXPECT_FLOAT_EQ(angle(m), 0.0f);  // no ship: no aim
    frames(254);  // timer1 = 4 s
    EXPECT_FLOAT_EQ(m->timer1, 0.0f);
    EXPECT_GE(m->initV3.x, -3.0f);
    EXPECT_LE(m->initV3.x, 3.0f);
    EXPECT_GE(m->initV3.y, -2.6f);
    EXPECT_LE(m->initV3.y, 4.5f);
}

TEST_F(MovePatterns, PatternThirtySevenDescendsForTThenStays) {
    EnemyMoveAI* m = enemy(37);
    m->standbyAttackTime = 2.0f;
    frames(128);
    EXPECT_FLOAT_EQ(pos(m).y, 8.0f - 2.0f);
    frames(64);
    EXPECT_FLOAT_EQ(pos(m).y, 8.0f - 2.0f);
}

TEST_F(MovePatterns, PatternThirtyEightZigZagsAcrossRisingAndSinking) {
    coin(0);
    EnemyMoveAI* m = enemy(38);
    m->MoveSpeed = 1.0f;
    frames(1);
    EXPECT_FLOAT_EQ(m->standbyAttackTime, 0.0f);
    EXPECT_FLOAT_EQ(pos(m).x, -3.6f + kDt);
    frames(30);  // timer1 below 0.5 s: rising
    float top = pos(m).y;
    EXPECT_FLOAT_EQ(top, 2.0f + 2.0f * 31 * kDt);
    frames(33);  // sinking from 0.5 s; at 1 s the reset frame has no vertical move
    EXPECT_FLOAT_EQ(m->timer1, 0.0f);
    EXPECT_FLOAT_EQ(pos(m).y, top - 2.0f * 32 * kDt);
    EXPECT_FLOAT_EQ(pos(m).x, -3.6f + 64 * kDt);
}

TEST_F(MovePatterns, TheAimPointSwingsInFromTheOriginAtItsFollowRate) {
    eng::GameObject* ship = object("ship", {2.0f, -2.0f});
    G_V_C::gameObjCharacter = ship;
    EnemyMoveAI* m = enemy(32);
    frames(1);
    float k = kDt * 3.0f;
    EXPECT_FLOAT_EQ(m->miaozhunV3.x, 2.0f * k);
    EXPECT_FLOAT_EQ(m->miaozhunV3.y, -2.0f * k);
    // Its down axis points at the aim point.
    Vec2 down = -m->transform().up();
    Vec2 want = (m->miaozhunV3 - pos(m)).normalized();
    EXPECT_NEAR(down.x, want.x, 1e-3f);
    EXPECT_NEAR(down.y, want.y, 1e-3f);
}

}  // namespace
}  // namespace game
