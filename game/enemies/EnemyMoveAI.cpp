/*
 * The enemy's moves come in two kinds. The routines start tweens through qwe and space them with
 * waits, so they are started once and run on. The others shift or turn the enemy by one frame's
 * worth and have to be called every frame to give a steady motion.
 */
#include "game/enemies/EnemyMoveAI.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/enemies/EnemyCurvePaths.h"
#include "game/state/G_V_C.h"

namespace game {

// Kinds 0 and 1 take d as an offset from the current x, while 2 and 3 take it as the final angle
// or height. Another n does nothing.
void EnemyMoveAI::qwe(int n, float d, float s) {
    eng::GameObject* self = &gameObject();
    switch (n) {
        case 0: eng::tween::moveX(self, d, s).relative().ease(eng::Ease::InOutQuad); break;
        case 1: eng::tween::moveX(self, d, s).relative().ease(eng::Ease::InOutCubic); break;
        case 2: eng::tween::rotateTo(self, d, s); break;
        case 3: eng::tween::moveY(self, d, s); break;
        default: break;
    }
}

eng::Routine EnemyMoveAI::quxianAI(int ai) { return curves::run(*this, ai); }

eng::Routine EnemyMoveAI::LeftAndRight(float py) {
    // With a speed of 2 and py = 3 a leg lasts 3 / 1 = 3 s.
    float half = py / (0.5f * MoveSpeed);
    qwe(0, py, half);
    co_await eng::Wait{half};
    // The length is worked out again, so a speed changed during the wait counts for the way back.
    qwe(0, -py, py / (0.5f * MoveSpeed));
}

eng::Routine EnemyMoveAI::LeftAndRightBOSS(float py) {
    qwe(0, py, standbyAttackTime);
    co_await eng::Wait{standbyAttackTime};
    qwe(0, -py, standbyAttackTime);
}

eng::Routine EnemyMoveAI::FourMoveBOSS(float py) {
    // Down the left, up the right, and back to the starting x after the fourth leg.
    struct Leg {
        float dx;
        float y;
    };
    constexpr Leg kLegs[] = {{-1.0f, 2.5f}, {1.0f, 1.0f}, {1.0f, 2.5f}, {-1.0f, 4.0f}};
    for (const Leg& leg : kLegs) {
        // Sideways legs are offsets but heights are absolute: with py = 2 the x runs through -2,
        // 0, 2 and 0 from the start, whatever height the enemy began at.
        qwe(0, leg.dx * py, standbyAttackTime);
        qwe(3, leg.y, standbyAttackTime);
        co_await eng::Wait{standbyAttackTime};
    }
}

void EnemyMoveAI::moveDown(float v) { transform().translate({0.0f, -v * eng::Time::deltaTime()}); }

void EnemyMoveAI::moveUp(float v) { transform().translate({0.0f, v * eng::Time::deltaTime()}); }

void EnemyMoveAI::resetRotation() { transform().setRotation(0.0f); }

void EnemyMoveAI::aimStep() {
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!ship || !isMiaozhun) return;
    float k = eng::clamp01(eng::Time::deltaTime() * miaozhunTurnV);
    eng::Vec2 target = ship->transform().position();
    // The aim point trails the ship: with k = 0.1 it closes 0.2 of a gap of 2 in this frame.
    miaozhunV3.x += (target.x - miaozhunV3.x) * k;
    miaozhunV3.y += (target.y - miaozhunV3.y) * k;
    // Points from the aim point to the enemy, so setting it as up turns the enemy's down axis to
    // the aim point.
    eng::Vec2 e = transform().position() - miaozhunV3;
    float len = e.length();
    // Right on the aim point the up axis would be the zero vector; the enemy keeps its rotation.
    if (len > 0.00001f) transform().setUp(e / len);
}

// Only picks the point; the enemy is not moved here.
void EnemyMoveAI::AIMoveEverywhere() {
    float x = eng::rng().range(-3.0f, 3.0f);
    float y = eng::rng().range(-2.6f, 4.5f);
    initV3 = {x, y};
}

void EnemyMoveAI::Pmove(float st) {
    float dt = eng::Time::deltaTime();
    if (st == 0.0f)
        transform().translate({MoveSpeed * dt, 0.0f});
    else if (st == 1.0f)
        transform().translate({-MoveSpeed * dt, 0.0f});
    timer1 += dt;
    // Half a second up, then half a second down. The call that reaches 1 s only restarts the timer
    // and makes no vertical move.
    if (timer1 >= 0.0f && timer1 < 0.5f)
        moveUp(2.0f * MoveSpeed);
    else if (timer1 < 1.0f)
        moveDown(2.0f * MoveSpeed);
    else
        timer1 = 0.0f;
}

}  // namespace game
