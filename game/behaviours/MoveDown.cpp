#include "game/behaviours/MoveDown.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void MoveDown::start() {
    // Replaces the template's speed: 3 at power level 1 up to 9 at level 5.
    if (isLevel) speed = static_cast<float>(G_V_C::equiment1Lv) * 1.5f + 1.5f;
    if (isTimeLimit) eng::destroy(&gameObject(), timeLimit);
    if (isRandomSpeed) {
        // speedMin is left alone, so a slowed-down copy may still be held up at it.
        float factor = eng::rng().range(0.5f, 2.0f);
        speed *= factor;
        speedAv *= factor;
        speedMax *= factor;
    }
}

void MoveDown::update() {
    float dt = eng::Time::deltaTime();
    timer += dt;
    if (timer < yanchi) return;
    applySpeedRule(dt);
    transform().translate({0.0f, -speed * dt});
}

}  // namespace game
