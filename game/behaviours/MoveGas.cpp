/*
 * Fixes a spin rate and a target at start, then covers a clamped fraction of the remaining
 * distance each frame, so the steps shrink as it nears the target.
 */
#include "game/behaviours/MoveGas.h"

#include "engine/core/Engine.h"

namespace game {

void MoveGas::start() {
    rotationV = static_cast<float>(eng::rng().range(-150, 150));
    eng::Vec2 at = transform().position();
    float dx = eng::rng().range(-offSet, offSet);
    float dy = eng::rng().range(-offSet, offSet);
    vec3 = {at.x + dx, at.y + dy};
}

void MoveGas::update() {
    float dt = eng::Time::deltaTime();
    if (isRotateRandom) transform().rotate(rotationV * dt);
    // The test comes before the subtraction, so speed can end just below 0; the clamp then makes t
    // 0 and the object rests.
    if (speed > 0.0f) speed -= speedAv;
    float t = eng::clamp01(dt * speed);
    transform().setPosition(eng::Vec2::lerp(transform().position(), vec3, t));
}

}  // namespace game
