#include "game/behaviours/RotateSelf.h"

#include "engine/core/Engine.h"

namespace game {

void RotateSelf::start() {
    // 0..50 of 0..99 reverses: 51 chances in 100, not an even split.
    if (isRandomFangxiang && eng::rng().range(0, 100) <= 50) rotationV = -rotationV;
}

void RotateSelf::update() { transform().rotate(rotationV * eng::Time::deltaTime()); }

}  // namespace game
