#pragma once
// The 38 curve paths that give small enemies their arcs, hooks and loops: short fixed lists of
// tween steps with waits between them, run once from the enemy's first frame. Durations are read
// from the enemy's T (standbyAttackTime) when each step runs.
#include <span>

#include "engine/core/Routine.h"

namespace game {

class EnemyMoveAI;

namespace curves {

constexpr int kPathCount = 38;

// What a step does: a tween step of EnemyMoveAI::qwe, or a wait before the next step.
enum class Op { X, Xc, Turn, YTo, Wait };
// How a step's length is measured: plain seconds, T divided by the number, or the number over
// 0.4 S (the cross of paths 0 and 1 at the speed of the enemy).
enum class Per { Seconds, T, Speed };

struct Step {
    Op op;
    float value;       // offset, angle or height; unused by waits
    float valueTo;     // with random set, the value is uniform in [value, valueTo]
    bool random;
    Per per;
    float length;
};

// The steps of path ai; empty for an id outside 0..37.
std::span<const Step> path(int ai);
// A step's length in seconds for the enemy's current S and T.
float stepLength(const Step& s, float moveSpeed, float attackTime);

// Runs path ai on the mover; the caller starts it on the mover so that it ends with the enemy.
eng::Routine run(EnemyMoveAI& mover, int ai);

}  // namespace curves
}  // namespace game
