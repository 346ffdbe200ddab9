#pragma once
// How an enemy flies. The spawner writes the pattern id into movingAI right after it creates the
// enemy; the pattern's first frame places the enemy at its entry point and may start a scripted
// routine (a curve path, a sway, a zig-zag), and every frame after that it flies the enemy along
// its own down or up axis, aims it at the ship, roams or stops.
//
// Enemies fly along their own axes, so every turn, from aiming or from a curve path's turn steps,
// bends the flight. The curve paths and the sways move and turn the enemy only through qwe, a
// tween step that nothing keeps or stops: steps overlap each other and the per-frame moves.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class EnemyMoveAI : public eng::ComponentOf<EnemyMoveAI> {
public:
    static constexpr int kPatternCount = 39;  // movingAI 0..38; anything else leaves it unmoved

    int movingAI = 0;
    float timer1 = 0.0f;  // pattern clock
    float timer2 = 0.0f;  // countdown to the next sway (patterns 2, 34, 35)
    bool isRunOnce = false;  // the pattern's first-frame work is done
    eng::Vec2 miaozhunV3{};  // the aim point; it starts at the origin and keeps its last value
    eng::Vec2 initV3{0.0f, 8.0f};  // placement point, and pattern 36's roam target
    bool isCustomV3 = false;
    eng::Vec2 spwanV3{};
    float MoveSpeed = 1.0f;  // S
    float moToAttTime = 3.0f;  // start of the aim window on timer1
    float standbyAttackTime = 3.0f;  // T, the pattern's time constant
    bool isMiaozhun = true;
    float miaozhunTurnV = 3.0f;  // how fast the aim point follows the ship, per second

    void update() override;

    // One frame of pattern n (0..38).
    void UpdateAI(int n);

    void SetAI(int n) { movingAI = n; }
    void SetSpeedAndAtt(float a, float b) {
        MoveSpeed = a;
        standbyAttackTime = b;
    }
    // A new roam target: x in [-3, 3], y in [-2.6, 4.5].
    void AIMoveEverywhere();
    // One frame of pattern 38's zig-zag crossing; st 0 crosses to the right, 1 to the left.
    void Pmove(float st);
    // One tween step: kind 0 world x by d (in-out quadratic), 1 the same in-out cubic, 2 the local
    // z angle to d the shorter way, 3 world y to d; over s seconds. Other kinds do nothing.
    void qwe(int n, float d, float s);

    // Routine starters; the caller starts them on this component.
    eng::Routine LeftAndRight(float py);
    eng::Routine LeftAndRightBOSS(float py);
    eng::Routine FourMoveBOSS(float py);
    // The curve path ai (0..37); any other id ends at once.
    eng::Routine quxianAI(int ai);

private:
    void moveDown(float v);
    void moveUp(float v);
    void resetRotation();
    void aimStep();
    bool inAimWindow() const;
    void firstFrame(int n);
    void frameRule(int n);
    void swayAt(eng::Routine (EnemyMoveAI::*sway)(float), float py, float next);
    void bossStep(eng::Routine (EnemyMoveAI::*sway)(float), float next);
    void aimedStep();
    void swayStep();
    void brakingStep();
    void roamStep();
};

}  // namespace game
