/*
 * Settles an enemy's speed and spin once in start(), then moves it each frame with the speed that
 * applySpeedRule() leaves.
 */
#include "game/behaviours/EmenyMoveDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void EmenyMoveDown::start() {
    // The level bonus comes before the random draw, so it raises the draw's upper limit: speed 2
    // at level 5 becomes 3, then a value from 0 to 3.
    if (isLevel) speed = speed + speed * (static_cast<float>(G_V_C::enemyLevel) * 0.1f);
    if (isTimeLimit) eng::destroy(&gameObject(), timeLimit);
    if (isRamdomSpeed) speed = eng::rng().range(0.0f, speed);
    // The configured spin is the limit both ways: 90 gives a value between -90 and 90.
    if (isRandomRotate) rotationV = eng::rng().range(-rotationV, rotationV);
}

void EmenyMoveDown::update() {
    float dt = eng::Time::deltaTime();
    applySpeedRule(dt);
    transform().translate({0.0f, -speed * dt});
    if (!isRotate) return;
    if (eng::GameObject* part = rotateObj.get())
        part->transform().rotate(rotationV * dt);
    else
        eng::log::skipOnce("EmenyMoveDown", gameObject().name(), "isRotate is set but rotateObj is missing");
}

void EmenyMoveDown::remapRefs(const eng::RefRemap& remap) { rotateObj = remap(rotateObj); }

}  // namespace game
