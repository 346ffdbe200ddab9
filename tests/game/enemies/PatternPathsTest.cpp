// The curve patterns 4..33 and the four-leg boss pattern over their first seconds: where each
// enters, the speed and time constant it forces, which way it flies and the first step of the
// curve it starts, written out by hand from the pattern and curve tables so that a wrong curve
// id, a swapped side or a lost sign shows up.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/Math.h"
#include "game/enemies/EnemyMoveAI.h"
#include "tests/game/enemies/EnemyScene.h"

namespace game {
namespace {

using enemies_test::EnemyTest;
using enemies_test::kFrame;
using enemies_test::seedWhoseFirstDrawIs;
using eng::Vec2;

constexpr float kDt = static_cast<float>(kFrame);
constexpr float kDown = -1.0f;
constexpr float kUp = 1.0f;

struct Range {
    float lo;
    float hi;
};
constexpr Range at(float v) { return {v, v}; }

// What the first step of the started curve leaves to check.
enum class First {
    Wait,   // straight flight for `t` s, unturned; then a turn whose sign shows `t2` s in
    Turn,   // the angle is `value` at `t` s (exact), or only its sign when `exact` is false
    Slide,  // world x has moved by `value` (or into [value, value2]) after `t` s, unturned
};

struct Row {
    int pattern;
    int coin;       // r of the sided patterns 4..11; 0 for the rest
    float s;        // forced speed (28 and 29 keep the template's 1)
    float t;        // forced time constant (28 and 29 keep the template's 4)
    Range x;        // entry
    Range y;
    float flight;   // own axis flown along: kDown or kUp
    First first;
    float time;     // seconds from the first frame at which the step is checked
    float value;
    float value2;   // upper end of a random slide; the sign of the later turn for Wait
    float t2;       // Wait: seconds at which the later turn's sign is checked
    bool exact;
};

constexpr Row wait(int n, int r, float s, float t, Range x, Range y, float waitS, float turnSign, float signAt) {
    return {n, r, s, t, x, y, kDown, First::Wait, waitS, 0, turnSign, signAt, true};
}
constexpr Row turn(int n, int r, float s, float t, Range x, Range y, float flight, float checkAt, float angle,
                   bool exact = true) {
    return {n, r, s, t, x, y, flight, First::Turn, checkAt, angle, 0, 0, exact};
}
constexpr Row slide(int n, int r, float s, float t, Range x, Range y, float flight, float after, float lo,
                    float hi) {
    return {n, r, s, t, x, y, flight, First::Slide, after, lo, hi, 0, true};
}

// clang-format off
constexpr Row kRows[] = {
    // 4: a cubic slide of 3.5 over 3.5 / (0.4 S) s towards the middle, from below the screen
    slide(4, 0, 1.8f, 8, at(-4.5f), at(-5), kDown, 3.5f / 0.72f, 3.5f, 3.5f),
    slide(4, 1, 1.8f, 8, at(4.5f), at(-5), kDown, 3.5f / 0.72f, -3.5f, -3.5f),
    // 5: flying up, turn to -45 / +45 over 2 s; the next turn starts after 1 s
    turn(5, 0, 2, 4, at(-4), {-0.5f, 1}, kUp, 1.0f, -45, false),
    turn(5, 1, 2, 4, at(4), {-0.5f, 1}, kUp, 1.0f, 45, false),
    wait(6, 0, 2.5f, 3, {-2, 3}, at(6), 1.5f, -1, 2.25f),
    wait(6, 1, 2.5f, 3, {-3, 2}, at(6), 1.5f, 1, 2.25f),
    slide(7, 0, 3, 4, {-4.5f, 0}, at(6), kDown, 4, 1, 4),
    slide(7, 1, 3, 4, {0, 4.5f}, at(6), kDown, 4, -4, -1),
    turn(8, 0, 2, 4, at(-4.5f), {0, 6}, kDown, 2, 75),
    turn(8, 1, 2, 4, at(4.5f), {0, 6}, kDown, 2, -75),
    turn(9, 0, 2.5f, 2.5f, at(-4.5f), {3, 7}, kDown, 0.5f, 45),
    turn(9, 1, 2.5f, 2.5f, at(4.5f), {3, 7}, kDown, 0.5f, -45),
    wait(10, 0, 2, 4, {-4, -1}, at(6), 1, 1, 3),
    wait(10, 1, 2, 4, {1, 4}, at(6), 1, -1, 3),
    slide(11, 0, 0.5f, 12, at(-4.5f), {0, 3}, kDown, 6, 4.5f, 4.5f),
    slide(11, 1, 0.5f, 12, at(4.5f), {0, 3}, kDown, 6, -4.5f, -4.5f),
    wait(12, 0, 3, 6, at(-2.5f), at(6), 1.5f, 1, 2.5f),
    wait(13, 0, 3, 6, at(2.5f), at(6), 1.5f, -1, 2.5f),
    turn(14, 0, 2.5f, 6, at(-4.5f), at(5), kDown, 1, 90),
    turn(15, 0, 3, 8, at(4.5f), at(7), kDown, 1, -55),
    wait(16, 0, 2.5f, 3, at(0), at(6), 1, 1, 1.5f),
    wait(17, 0, 2.5f, 6, at(0), at(6), 2, -1, 3),
    turn(18, 0, 3, 6, at(4.5f), at(6), kDown, 1, -45),
    turn(19, 0, 3, 8, at(-4.5f), at(6), kDown, 1, 30),
    turn(20, 0, 2.5f, 6, at(-4.5f), at(5), kDown, 1, 90),
    turn(21, 0, 2.5f, 6, at(4.5f), at(5), kDown, 1, -90),
    turn(22, 0, 3, 10, at(-4.2f), at(-5), kDown, 1, 170),
    // 190 is reached the shorter way, through -90: the mirror of 22's turn
    turn(23, 0, 3, 10, at(4.2f), at(-5), kDown, 0.09f, -1, false),
    turn(23, 0, 3, 10, at(4.2f), at(-5), kDown, 1, 190),
    slide(24, 0, 0.8f, 10, at(-4.5f), at(-4), kUp, 10, 5, 5),
    slide(25, 0, 0.8f, 10, at(4.5f), at(-4), kUp, 10, -5, -5),
    slide(26, 0, 0.8f, 8, at(-3.5f), at(6), kDown, 4, 3, 3),
    slide(27, 0, 0.8f, 8, at(3.5f), at(6), kDown, 4, -3, -3),
    turn(28, 0, 1, 4, at(-4), at(-0.5f), kUp, 1, -60),
    turn(29, 0, 1, 4, at(4), at(-0.5f), kUp, 1, 60),
    slide(30, 0, 1, 10, at(-2), at(6), kDown, 2.5f, 3, 3),
    slide(31, 0, 1, 10, at(2), at(6), kDown, 2.5f, -3, -3),
    slide(32, 0, 1, 8, at(-1.5f), at(6), kDown, 4, 4, 4),
    slide(33, 0, 1, 8, at(1.5f), at(6), kDown, 4, -4, -4),
};
// clang-format on

class PatternPaths : public EnemyTest {
protected:
    EnemyMoveAI* enemy(const Row& row) {
        engine.random().setSeed(seedWhoseFirstDrawIs(0, 2, row.coin));
        eng::GameObject* o = object("enemy", {0.0f, 10.0f});
        o->setTag("Flyer");
        EnemyMoveAI* m = o->addComponent<EnemyMoveAI>();
        m->movingAI = row.pattern;
        m->MoveSpeed = 1.0f;  // the template values that 28 and 29 keep
        m->standbyAttackTime = 4.0f;
        return m;
    }
    // Steps on to `s` seconds after the first frame's start.
    void until(double s) {
        int target = static_cast<int>(std::lround(s / kFrame));
        frames(target - done);
        done = target;
    }
    int done = 1;
    static float angle(EnemyMoveAI* m) { return eng::deltaAngle(0.0f, m->transform().rotation()); }
    static float sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
};

TEST_F(PatternPaths, EachCurvePatternEntersAtItsPointAndFliesItsCurvesFirstStep) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "pattern " << row.pattern << " r " << row.coin << " at " << row.time);
        for (eng::GameObject* o : engine.findAllWithTag("Flyer")) engine.destroy(o);
        done = 1;
        EnemyMoveAI* m = enemy(row);
        frames(1);
        const Vec2 entry = m->initV3;
        EXPECT_FLOAT_EQ(m->MoveSpeed, row.s);
        EXPECT_FLOAT_EQ(m->standbyAttackTime, row.t);
        EXPECT_GE(entry.x, row.x.lo);
        EXPECT_LE(entry.x, row.x.hi);
        EXPECT_GE(entry.y, row.y.lo);
        EXPECT_LE(entry.y, row.y.hi);
        EXPECT_GT((m->transform().position().y - entry.y) * row.flight, 0.0f) << "flies the wrong way";

        until(row.time);
        const Vec2 p = m->transform().position();
        const float flown = row.s * static_cast<float>(done) * kDt;
        switch (row.first) {
            case First::Wait:
                EXPECT_FLOAT_EQ(angle(m), 0.0f);
                EXPECT_FLOAT_EQ(p.x, entry.x);
                EXPECT_NEAR(p.y, entry.y - flown, 1e-4f);
                until(row.t2);
                EXPECT_EQ(sign(angle(m)), row.value2) << "turn after the wait";
                break;
            case First::Turn:
                if (row.exact) {
                    EXPECT_NEAR(eng::deltaAngle(angle(m), row.value), 0.0f, 0.1f);  // the ease ends flat
                } else {
                    EXPECT_EQ(sign(angle(m)), sign(row.value));
                }
                break;
            case First::Slide:
                EXPECT_FLOAT_EQ(angle(m), 0.0f);
                EXPECT_GE(p.x - entry.x, row.value - 0.02f);
                EXPECT_LE(p.x - entry.x, row.value2 + 0.02f);
                // Pattern 4's curve also lifts it to a height, so only the others fly straight.
                if (row.pattern != 4) {
                    EXPECT_NEAR(p.y, entry.y + row.flight * flown, 1e-3f);
                }
                break;
        }
    }
}

// The first frame's draws come in a fixed order: the side coin (sided patterns only), then the
// entry's x and y as the pattern gives their bounds, then the aim window of patterns 1 and 2.
// Replaying the same source by hand must give the same entry.
TEST_F(PatternPaths, TheFirstFrameDrawsItsCoinThenItsEntryThenItsAimTime) {
    struct Case {
        int pattern;
        uint64_t seed;
    };
    const uint64_t left = seedWhoseFirstDrawIs(0, 2, 0);
    const uint64_t right = seedWhoseFirstDrawIs(0, 2, 1);
    for (Case c : {Case{1, 11}, Case{2, 12}, Case{6, left}, Case{6, right}, Case{7, left}, Case{7, right},
                   Case{8, right}, Case{5, left}, Case{0, 19}, Case{38, right}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " seed " << c.seed);
        engine.random().setSeed(c.seed);
        eng::Random hand(c.seed);
        EnemyMoveAI* m = object("enemy", {0.0f, 10.0f})->addComponent<EnemyMoveAI>();
        m->movingAI = c.pattern;
        frames(1);
        Vec2 want{};
        float aim = 3.0f;  // the template value, for the patterns that draw none
        switch (c.pattern) {
            case 0: want = {hand.range(-3.0f, 3.0f), 6.0f}; break;
            case 1:
                want = {hand.range(-3.0f, 3.0f), 6.0f};
                aim = hand.range(0.5f, 3.0f);
                break;
            case 2:
                want = {hand.range(-1.5f, 1.5f), 6.0f};
                aim = hand.range(0.5f, 3.0f);
                break;
            case 5: {
                int r = hand.range(0, 2);
                want = {r == 1 ? 4.0f : -4.0f, hand.range(-0.5f, 1.0f)};
                break;
            }
            case 6: {
                int r = hand.range(0, 2);
                want = {r == 1 ? hand.range(-3.0f, 2.0f) : hand.range(-2.0f, 3.0f), 6.0f};
                break;
            }
            case 7: {
                int r = hand.range(0, 2);
                want = {r == 1 ? hand.range(4.5f, 0.0f) : hand.range(-4.5f, 0.0f), 6.0f};
                break;
            }
            case 8: {
                int r = hand.range(0, 2);
                want = {r == 1 ? 4.5f : -4.5f, hand.range(0.0f, 6.0f)};
                break;
            }
            case 38: want = {hand.range(0, 2) == 1 ? 3.6f : -3.6f, 2.0f}; break;
        }
        EXPECT_EQ(m->initV3, want);
        EXPECT_FLOAT_EQ(m->moToAttTime, aim);
        engine.destroy(&m->gameObject());
        frames(1);
    }
}

// The four-leg boss: entry at the centre, legs of T each, x by -T/2, +T/2, +T/2, -T/2.
TEST_F(PatternPaths, TheFourLegBossEntersAtTheCentreAndWalksItsFigureOnX) {
    EnemyMoveAI* m = object("boss", {0.0f, 10.0f})->addComponent<EnemyMoveAI>();
    m->movingAI = 35;
    m->standbyAttackTime = 2.0f;
    frames(1);
    EXPECT_EQ(m->initV3, Vec2(0.0f, 6.0f));
    EXPECT_FLOAT_EQ(m->timer2, 8.0f);  // the figure restarts every 4 T
    struct Leg {
        int frames;
        float x;
    };
    for (Leg leg : {Leg{128, -1.0f}, Leg{128, 0.0f}, Leg{128, 1.0f}, Leg{128, 0.0f}}) {
        frames(leg.frames);
        EXPECT_NEAR(m->transform().position().x, leg.x, 1e-3f);
    }
}

}  // namespace
}  // namespace game
