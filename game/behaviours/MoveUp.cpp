#include "game/behaviours/MoveUp.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

void MoveUp::start() {
    if (isLevel) speed = speed + static_cast<float>(G_V_C::equiment1Lv) * 1.5f;
    if (isTimeLimit) eng::destroy(&gameObject(), timeLimit);
    if (isRandomRotate) {
        // Somewhere between half the set rate and the full rate, in the set direction.
        if (rotationV > 0.0f)
            rotationV = eng::rng().range(rotationV / 2.0f, rotationV);
        else if (rotationV < 0.0f)
            rotationV = eng::rng().range(rotationV, rotationV / 2.0f);
    }
}

void MoveUp::update() {
    float dt = eng::Time::deltaTime();
    applySpeedRule(dt);
    float step = isColliderAdd ? speed * 0.05f * dt : speed * dt;
    transform().translate({0.0f, step});
    if (isRotate) transform().rotate(rotationV * dt);
}

// Any contact that begins decides afresh: touching something that is not an enemy while still
// inside one brings back full speed.
void MoveUp::onTriggerEnter(eng::GameObject& other) {
    isColliderAdd = isJiansu && other.compareTag(tag::Enemys);
}

void MoveUp::onTriggerExit(eng::GameObject& other) {
    if (isJiansu && other.compareTag(tag::Enemys)) isColliderAdd = false;
}

}  // namespace game
