// The 39 movement patterns of EnemyMoveAI: where each enters, what it forces, which routine its
// first frame starts and what it does every frame.
#include <array>

#include "engine/core/Engine.h"
#include "game/enemies/EnemyMoveAI.h"
#include "game/state/G_V_C.h"

namespace game {
namespace {

// A coordinate of an entry point: fixed when lo == hi, otherwise uniform in [lo, hi] (the bounds
// in the order the pattern gives them).
struct Coord {
    float lo;
    float hi;
};
constexpr Coord at(float v) { return {v, v}; }
constexpr Coord between(float a, float b) { return {a, b}; }

struct Entry {
    Coord x;
    Coord y;
};

enum class Rule {
    Down,        // down at S
    Up,          // up at S
    Aimed,       // 1: a slow aimed stretch on timer1
    Sway,        // 2: aim and sway inside the window, dive outside it
    Braking,     // 3: world-space fall that brakes after T, then climbs
    WindowDown,  // 26, 27: aim inside the window, then down at S
    AimFirstT,   // 32, 33: aim for the first T seconds, then down at S
    SwayBoss,    // 34: side to side
    FourBoss,    // 35: a four-leg figure
    Roam,        // 36: between random points
    Stop,        // 37: descends for T, then stays
    Zigzag,      // 38: across the screen, rising and sinking
};

struct Pattern {
    bool forced = false;  // S and T written every frame
    float s = 0;
    float t = 0;
    bool sided = false;   // a coin r picks the entry: left (r = 0) or right (r = 1)
    Entry left;   // the only entry of a pattern that is not sided
    Entry right;
    int curve;    // curve path started on the first frame (+ r when sided); -1 none
    Rule rule;
};

constexpr Pattern ownEntry(Entry en, Rule rule) { return {.left = en, .right = en, .curve = -1, .rule = rule}; }
constexpr Pattern forced(float s, float t, Entry en, int curve, Rule rule) {
    return {.forced = true, .s = s, .t = t, .left = en, .right = en, .curve = curve, .rule = rule};
}
constexpr Pattern sided(float s, float t, Entry l, Entry r, int curve, Rule rule) {
    return {.forced = true, .s = s, .t = t, .sided = true, .left = l, .right = r, .curve = curve, .rule = rule};
}
constexpr Pattern curveOnly(Entry en, int curve, Rule rule) {
    return {.left = en, .right = en, .curve = curve, .rule = rule};
}

constexpr Entry e(Coord x, Coord y) { return {x, y}; }

constexpr std::array<Pattern, EnemyMoveAI::kPatternCount> kPatterns = {{
    ownEntry(e(between(-3, 3), at(6)), Rule::Down),                                              // 0
    ownEntry(e(between(-3, 3), at(6)), Rule::Aimed),                                             // 1
    forced(1.5f, 8, e(between(-1.5f, 1.5f), at(6)), -1, Rule::Sway),                         // 2
    ownEntry(e(between(-2.6f, 2.6f), at(6)), Rule::Braking),                                     // 3
    sided(1.8f, 8, e(at(-4.5f), at(-5)), e(at(4.5f), at(-5)), 0, Rule::Down),                // 4
    sided(2, 4, e(at(-4), between(-0.5f, 1)), e(at(4), between(-0.5f, 1)), 2, Rule::Up),     // 5
    sided(2.5f, 3, e(between(-2, 3), at(6)), e(between(-3, 2), at(6)), 4, Rule::Down),       // 6
    sided(3, 4, e(between(-4.5f, 0), at(6)), e(between(4.5f, 0), at(6)), 6, Rule::Down),     // 7
    sided(2, 4, e(at(-4.5f), between(0, 6)), e(at(4.5f), between(0, 6)), 8, Rule::Down),     // 8
    sided(2.5f, 2.5f, e(at(-4.5f), between(3, 7)), e(at(4.5f), between(3, 7)), 10, Rule::Down),  // 9
    sided(2, 4, e(between(-4, -1), at(6)), e(between(1, 4), at(6)), 12, Rule::Down),         // 10
    sided(0.5f, 12, e(at(-4.5f), between(0, 3)), e(at(4.5f), between(0, 3)), 14, Rule::Down),  // 11
    forced(3, 6, e(at(-2.5f), at(6)), 16, Rule::Down),                                       // 12
    forced(3, 6, e(at(2.5f), at(6)), 17, Rule::Down),                                        // 13
    forced(2.5f, 6, e(at(-4.5f), at(5)), 18, Rule::Down),                                    // 14
    forced(3, 8, e(at(4.5f), at(7)), 19, Rule::Down),                                        // 15
    forced(2.5f, 3, e(at(0), at(6)), 20, Rule::Down),                                        // 16
    forced(2.5f, 6, e(at(0), at(6)), 21, Rule::Down),                                        // 17
    forced(3, 6, e(at(4.5f), at(6)), 22, Rule::Down),                                        // 18
    forced(3, 8, e(at(-4.5f), at(6)), 23, Rule::Down),                                       // 19
    forced(2.5f, 6, e(at(-4.5f), at(5)), 24, Rule::Down),                                    // 20
    forced(2.5f, 6, e(at(4.5f), at(5)), 25, Rule::Down),                                     // 21
    forced(3, 10, e(at(-4.2f), at(-5)), 26, Rule::Down),                                     // 22
    forced(3, 10, e(at(4.2f), at(-5)), 27, Rule::Down),                                      // 23
    forced(0.8f, 10, e(at(-4.5f), at(-4)), 28, Rule::Up),                                    // 24
    forced(0.8f, 10, e(at(4.5f), at(-4)), 29, Rule::Up),                                     // 25
    forced(0.8f, 8, e(at(-3.5f), at(6)), 30, Rule::WindowDown),                              // 26
    forced(0.8f, 8, e(at(3.5f), at(6)), 31, Rule::WindowDown),                               // 27
    curveOnly(e(at(-4), at(-0.5f)), 32, Rule::Up),                                           // 28
    curveOnly(e(at(4), at(-0.5f)), 33, Rule::Up),                                            // 29
    forced(1, 10, e(at(-2), at(6)), 34, Rule::Down),                                         // 30
    forced(1, 10, e(at(2), at(6)), 35, Rule::Down),                                          // 31
    forced(1, 8, e(at(-1.5f), at(6)), 36, Rule::AimFirstT),                                  // 32
    forced(1, 8, e(at(1.5f), at(6)), 37, Rule::AimFirstT),                                   // 33
    ownEntry(e(at(0), at(8)), Rule::SwayBoss),  // 34: enters at x = -T/4 (set where it is placed)
    ownEntry(e(at(0), at(6)), Rule::FourBoss),                                                   // 35
    forced(3, 4, e(at(0), at(6)), -1, Rule::Roam),                                           // 36
    ownEntry(e(at(1), at(8)), Rule::Stop),                                                       // 37
    {.sided = true, .left = e(at(-3.6f), at(2)), .right = e(at(3.6f), at(2)), .curve = -1, .rule = Rule::Zigzag},  // 38
}};

float draw(Coord c) { return c.lo == c.hi ? c.lo : eng::rng().range(c.lo, c.hi); }

eng::Vec2 drawEntry(const Entry& entry) {
    float x = draw(entry.x);
    float y = draw(entry.y);
    return {x, y};
}

}  // namespace

void EnemyMoveAI::update() {
    if (movingAI >= 0 && movingAI < kPatternCount) UpdateAI(movingAI);
}

void EnemyMoveAI::UpdateAI(int n) {
    if (n < 0 || n >= kPatternCount) return;
    const Pattern& p = kPatterns[static_cast<size_t>(n)];
    if (p.forced) SetSpeedAndAtt(p.s, p.t);
    if (!isRunOnce) {
        firstFrame(n);
        isRunOnce = true;
    }
    frameRule(n);
}

void EnemyMoveAI::firstFrame(int n) {
    const Pattern& p = kPatterns[static_cast<size_t>(n)];
    bool ownPoint = !p.sided && p.curve < 0;  // 0..3 and 34..37
    if (isCustomV3) {
        // Patterns with their own point take the custom one; the curve and zig-zag patterns
        // stay where the spawner made them, and the sided ones then start no curve.
        if (ownPoint) {
            initV3 = spwanV3;
            transform().setPosition(spwanV3);
        }
        if (!p.sided && p.curve >= 0) startRoutine(quxianAI(p.curve));
    } else {
        int r = p.sided ? eng::rng().range(0, 2) : 0;
        eng::Vec2 point = drawEntry(r == 1 ? p.right : p.left);
        if (n == 34) point.x = -0.25f * standbyAttackTime;
        initV3 = point;
        transform().setPosition(point);
        if (p.curve >= 0) startRoutine(quxianAI(p.curve + r));
        if (n == 38) standbyAttackTime = static_cast<float>(r);
    }
    if (n == 1 || n == 2) moToAttTime = eng::rng().range(0.5f, 3.0f);
}

bool EnemyMoveAI::inAimWindow() const {
    return moToAttTime <= timer1 && timer1 < moToAttTime + standbyAttackTime;
}

void EnemyMoveAI::swayAt(eng::Routine (EnemyMoveAI::*sway)(float), float py, float next) {
    timer2 -= eng::Time::deltaTime();
    if (timer2 > 0.0f) return;
    startRoutine((this->*sway)(py));
    timer2 = next;
}

void EnemyMoveAI::bossStep(eng::Routine (EnemyMoveAI::*sway)(float), float next) {
    timer1 += eng::Time::deltaTime();
    // The entry descent ends for good: S is set to 0 again every frame after 5 s.
    if (timer1 > 5.0f) MoveSpeed = 0.0f;
    moveDown(MoveSpeed);
    aimStep();
    swayAt(sway, 0.5f * standbyAttackTime, next);
}

void EnemyMoveAI::frameRule(int n) {
    float dt = eng::Time::deltaTime();
    float t = standbyAttackTime;
    switch (kPatterns[static_cast<size_t>(n)].rule) {
        case Rule::Down: moveDown(MoveSpeed); break;
        case Rule::Up: moveUp(MoveSpeed); break;
        case Rule::Aimed: aimedStep(); break;
        case Rule::Sway: swayStep(); break;
        case Rule::Braking: brakingStep(); break;
        case Rule::WindowDown:
            timer1 += dt;
            if (inAimWindow())
                aimStep();
            else
                resetRotation();
            moveDown(MoveSpeed);
            break;
        case Rule::AimFirstT:
            timer1 += dt;
            if (timer1 < t)
                aimStep();
            else
                resetRotation();
            moveDown(MoveSpeed);
            break;
        case Rule::SwayBoss: bossStep(&EnemyMoveAI::LeftAndRightBOSS, 2.0f * t); break;
        case Rule::FourBoss: bossStep(&EnemyMoveAI::FourMoveBOSS, 4.0f * t); break;
        case Rule::Roam: roamStep(); break;
        case Rule::Stop:
            timer1 += dt;
            if (timer1 > t) MoveSpeed = 0.0f;
            moveDown(MoveSpeed);
            break;
        case Rule::Zigzag: Pmove(t); break;
    }
}

void EnemyMoveAI::aimedStep() {
    timer1 += eng::Time::deltaTime();
    if (inAimWindow()) {
        moveDown(0.2f * MoveSpeed);
        aimStep();
    } else {
        moveDown(MoveSpeed);
        resetRotation();
    }
}

void EnemyMoveAI::swayStep() {
    timer1 += eng::Time::deltaTime();
    if (inAimWindow()) {
        // Inside the window it only aims and sways; each sway ends as the next one starts.
        aimStep();
        swayAt(&EnemyMoveAI::LeftAndRight, 2.2f, 4.4f / (0.5f * MoveSpeed));
    } else {
        moveDown(MoveSpeed);
        resetRotation();
    }
}

void EnemyMoveAI::brakingStep() {
    float dt = eng::Time::deltaTime();
    timer1 += dt;
    // The brake has no lower bound: the enemy slows, stops and climbs back, faster and faster.
    // It bites only on frames that move; while paused it would otherwise keep biting every frame
    // and the enemy would come out of the pause climbing.
    if (timer1 >= standbyAttackTime && dt > 0.0f) MoveSpeed -= 0.02f;
    eng::Vec2 p = transform().position();
    transform().setPosition({p.x, p.y - MoveSpeed * dt});
}

void EnemyMoveAI::roamStep() {
    float dt = eng::Time::deltaTime();
    transform().setPosition(eng::moveTowards(transform().position(), initV3, MoveSpeed * dt));
    if (G_V_C::gameObjCharacter.get() && isMiaozhun)
        aimStep();
    else
        resetRotation();
    timer1 += dt;
    if (timer1 >= standbyAttackTime) {
        AIMoveEverywhere();
        timer1 = 0.0f;
    }
}

}  // namespace game
