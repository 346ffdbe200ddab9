/*
 * Turns the object every frame, and flips the turning direction on a timer only while isYaobai is
 * set; otherwise it keeps turning one way.
 */
#include "game/behaviours/FireYaobaiNew.h"

#include "engine/core/Engine.h"

namespace game {

void FireYaobaiNew::start() {
    if (isFangxiang) transform().setRotation(0.0f);
    // With fudu at 4 the count starts at 2, so the swing stays roughly centred on the starting
    // angle.
    timer = fudu * 0.5f;
}

void FireYaobaiNew::update() {
    float dt = eng::Time::deltaTime();
    if (isYaobai) {
        timer += dt;
        if (timer > fudu) {
            timer = 0.0f;
            rotateFangxiang = -rotateFangxiang;
        }
    }
    transform().rotate(rotateSpeed * rotateFangxiang * dt);
}

}  // namespace game
