/*
 * Holds the curve paths as constant step tables and plays one as a routine: path picks the table,
 * stepLength turns each length into seconds, and run sends tween steps to the mover's qwe.
 * Starting a tween does not hold the routine up, so the rhythm comes from the waits alone. Steps
 * with no wait between them run together, and a wait that matches the tween before it makes the
 * moves follow one another.
 */
#include "game/enemies/EnemyCurvePaths.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/enemies/EnemyMoveAI.h"

namespace game::curves {
namespace {

// A length still in its own measure; it becomes seconds only when the step runs.
struct Len {
    Per per;
    float v;
};
constexpr Len sec(float s) { return {Per::Seconds, s}; }
constexpr Len tOver(float d) { return {Per::T, d}; }
constexpr Len kT = tOver(1.0f);
// Paths 0 and 1 cross 3.5 units sideways at 0.4 S.
constexpr Len kCross = {Per::Speed, 3.5f};

// Fixed steps store the same number in value and valueTo; only the two Random builders set the
// flag that makes run draw a number between them.
constexpr Step x(float a, Len l) { return {Op::X, a, a, false, l.per, l.v}; }
constexpr Step xRandom(float a, float b, Len l) { return {Op::X, a, b, true, l.per, l.v}; }
constexpr Step xc(float a, Len l) { return {Op::Xc, a, a, false, l.per, l.v}; }
constexpr Step turn(float a, Len l) { return {Op::Turn, a, a, false, l.per, l.v}; }
constexpr Step yToRandom(float a, float b, Len l) { return {Op::YTo, a, b, true, l.per, l.v}; }
constexpr Step wait(Len l) { return {Op::Wait, 0.0f, 0.0f, false, l.per, l.v}; }

// Pairs 2m and 2m + 1 mirror each other (x offsets and angles negated) except 18/19 and 22/23,
// which are different paths. 27 turns first to 190: from the creation rotation the shorter way
// there is -170, so it still mirrors 26's first turn.
// Where a wait is shorter than the tween before it (2, 3, 22), the next turn starts while the
// earlier one still runs.
constexpr Step p0[] = {xc(3.5f, kCross), yToRandom(1.3f, 2.5f, kT), wait(kT)};
// No wait parts the first two steps, so the cross and the change of height start together.
constexpr Step p1[] = {xc(-3.5f, kCross), yToRandom(1.3f, 2.5f, kT), wait(kT)};
// With T = 4 the turns start at 0, 1 and 3 s and last 2 s each, so the second cuts in halfway
// through the first. From T = 8 on they no longer overlap.
constexpr Step p2[] = {turn(-45, sec(2)), wait(tOver(4)), turn(-180, sec(2)), wait(tOver(2)), turn(-5, sec(2))};
constexpr Step p3[] = {turn(45, sec(2)), wait(tOver(4)), turn(180, sec(2)), wait(tOver(2)), turn(5, sec(2))};
// The leading wait puts the only turn in the second half of T, ending at T.
constexpr Step p4[] = {wait(tOver(2)), turn(-75, tOver(2))};
constexpr Step p5[] = {wait(tOver(2)), turn(75, tOver(2))};
constexpr Step p6[] = {xRandom(1, 4, kT), wait(kT)};
constexpr Step p7[] = {xRandom(-4, -1, kT), wait(kT)};
constexpr Step p8[] = {turn(75, tOver(2)), wait(tOver(2)), turn(160, tOver(2))};
constexpr Step p9[] = {turn(-75, tOver(2)), wait(tOver(2)), turn(-160, tOver(2))};
constexpr Step p10[] = {turn(45, sec(0.5f)), wait(sec(0.5f))};
constexpr Step p11[] = {turn(-45, sec(0.5f)), wait(sec(0.5f))};
constexpr Step p12[] = {wait(tOver(4)), turn(135, kT), wait(kT)};
constexpr Step p13[] = {wait(tOver(4)), turn(-135, kT), wait(kT)};
// The offsets are relative and add up: 4.5 - 6 ends the path 1.5 short of the starting x.
constexpr Step p14[] = {xc(4.5f, tOver(2)), wait(tOver(2)), xc(-6, tOver(2))};
constexpr Step p15[] = {xc(-4.5f, tOver(2)), wait(tOver(2)), xc(6, tOver(2))};
constexpr Step p16[] = {wait(tOver(4)), turn(180, tOver(3)), wait(tOver(3)), turn(270, tOver(8)),
                        wait(tOver(8)), turn(360, tOver(4)), wait(tOver(4)), turn(45, tOver(6))};
constexpr Step p17[] = {wait(tOver(4)), turn(-180, tOver(3)), wait(tOver(3)), turn(-270, tOver(8)),
                        wait(tOver(8)), turn(-360, tOver(4)), wait(tOver(4)), turn(-45, tOver(6))};
constexpr Step p18[] = {turn(90, sec(0.2f)), wait(tOver(3)), turn(0, tOver(4)), wait(tOver(4)),
                        turn(-90, tOver(4)), wait(tOver(4)), turn(-180, tOver(8))};
constexpr Step p19[] = {turn(-55, sec(0.2f)), wait(tOver(3)), turn(90, tOver(4)), wait(tOver(4)),
                        turn(180, tOver(6)), wait(tOver(6)), turn(270, tOver(8))};
// 485 from 330 is a turn of +155, ending where 125 would.
constexpr Step p20[] = {wait(tOver(3)), turn(180, tOver(3)), wait(tOver(3)), turn(330, tOver(4)),
                        wait(tOver(2)), turn(485, tOver(4))};
// The wait of T/2 after a turn of T/4 holds the heading at -330 for another T/4 before the last
// turn.
constexpr Step p21[] = {wait(tOver(3)), turn(-180, tOver(3)), wait(tOver(3)), turn(-330, tOver(4)),
                        wait(tOver(2)), turn(-485, tOver(4))};
// With T = 1.2 the turn to 90 takes 0.4 s but the wait after it only 0.3 s, so the turn to -225
// starts 0.1 s early.
constexpr Step p22[] = {turn(-45, sec(0.1f)), wait(tOver(2)), turn(90, tOver(3)), wait(tOver(4)),
                        turn(-225, tOver(6)), wait(tOver(6)), turn(-135, tOver(6))};
constexpr Step p23[] = {turn(30, sec(0.1f)), wait(tOver(3)), turn(90, tOver(8)), wait(tOver(8)),
                        turn(270, tOver(4)), wait(tOver(4)), turn(360, tOver(6))};
// From 0 the shorter way to 270 is -90, so the last turn swings to the side opposite the first.
constexpr Step p24[] = {turn(90, sec(0.1f)), wait(tOver(3)), turn(0, tOver(4)), wait(tOver(3)), turn(270, tOver(4))};
constexpr Step p25[] = {turn(-90, sec(0.1f)), wait(tOver(3)), turn(0, tOver(4)), wait(tOver(3)), turn(-270, tOver(4))};
constexpr Step p26[] = {turn(170, sec(0.2f)), wait(tOver(3)), turn(0, tOver(4)), wait(tOver(4)), turn(-165, tOver(3))};
constexpr Step p27[] = {turn(190, sec(0.2f)), wait(tOver(3)), turn(0, tOver(4)), wait(tOver(4)), turn(165, tOver(3))};
// The offsets add up to 5 - 3 + 6 - 3 = 5, so the enemy ends 5 units from its starting x, not back
// on it.
constexpr Step p28[] = {x(5, kT), wait(kT), x(-3, tOver(3)), wait(tOver(3)), x(6, tOver(2)), wait(tOver(2)), x(-3, tOver(2))};
constexpr Step p29[] = {x(-5, kT), wait(kT), x(3, tOver(3)), wait(tOver(3)), x(-6, tOver(2)), wait(tOver(2)), x(3, tOver(2))};
constexpr Step p30[] = {x(3, tOver(2)), wait(tOver(2)), x(-2, tOver(2)), wait(tOver(2)),
                        x(5, tOver(2)), wait(tOver(2)), x(-4, tOver(2))};
constexpr Step p31[] = {x(-3, tOver(2)), wait(tOver(2)), x(2, tOver(2)), wait(tOver(2)),
                        x(-5, tOver(2)), wait(tOver(2)), x(4, tOver(2))};
constexpr Step p32[] = {turn(-60, sec(0.2f)), wait(tOver(4)), turn(-30, kT)};
constexpr Step p33[] = {turn(60, sec(0.2f)), wait(tOver(4)), turn(30, kT)};
// Measured from the starting x, the legs end at 3, -1, 4 and -1.
constexpr Step p34[] = {xc(3, tOver(4)), wait(tOver(4)), xc(-4, tOver(4)), wait(tOver(4)),
                        xc(5, tOver(4)), wait(tOver(4)), xc(-5, tOver(4)), wait(tOver(4))};
constexpr Step p35[] = {xc(-3, tOver(4)), wait(tOver(4)), xc(4, tOver(4)), wait(tOver(4)),
                        xc(-5, tOver(4)), wait(tOver(4)), xc(5, tOver(4)), wait(tOver(4))};
// The second leg overshoots the start and ends at 4 - 6 = -2.
constexpr Step p36[] = {x(4, tOver(2)), wait(tOver(2)), x(-6, tOver(2)), wait(tOver(2))};
constexpr Step p37[] = {x(-4, tOver(2)), wait(tOver(2)), x(6, tOver(2)), wait(tOver(2))};

// The position in this list is the path id, so a new path goes at the end and kPathCount grows
// with it. With too few entries the rest would be empty spans that run no step.
constexpr std::array<std::span<const Step>, kPathCount> kPaths = {
    p0,  p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17, p18,
    p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35, p36, p37};

// The qwe kind of each tweening op.
int qweKind(Op op) {
    // These numbers must stay in step with the cases of EnemyMoveAI::qwe.
    switch (op) {
        case Op::X: return 0;
        case Op::Xc: return 1;
        case Op::Turn: return 2;
        case Op::YTo: return 3;
        // Falls out to -1, which qwe ignores; run handles waits before it asks for a kind.
        case Op::Wait: break;
    }
    return -1;
}

}  // namespace

std::span<const Step> path(int ai) {
    // The empty span makes run finish without a step, so an unknown id leaves the mover untouched.
    if (ai < 0 || ai >= kPathCount) return {};
    return kPaths[static_cast<size_t>(ai)];
}

float stepLength(const Step& s, float moveSpeed, float attackTime) {
    switch (s.per) {
        case Per::Seconds: return s.length;
        case Per::T: return attackTime / s.length;
        // With a speed of 2 the 3.5 unit cross takes 3.5 / 0.8 = 4.375 s. The speed has to be
        // above zero for a usable length.
        case Per::Speed: return s.length / (0.4f * moveSpeed);
    }
    return s.length;
}

// The mover is used again after each wait, so it must outlive the routine.
eng::Routine run(EnemyMoveAI& mover, int ai) {
    for (const Step& s : path(ai)) {
        // S and T are read as each step runs, so a T that changes meanwhile changes what follows.
        float length = stepLength(s, mover.MoveSpeed, mover.standbyAttackTime);
        if (s.op == Op::Wait) {
            co_await eng::Wait{length};
            continue;
        }
        // Drawn anew each time the step runs, so two enemies on path 0 can settle at different
        // heights between 1.3 and 2.5.
        float value = s.random ? eng::rng().range(s.value, s.valueTo) : s.value;
        mover.qwe(qweKind(s.op), value, length);
    }
}

}  // namespace game::curves
