/*
 * Counts frames, not seconds, to time each reversal.
 */
#include "game/behaviours/FireYaobai.h"

#include "engine/core/GameObject.h"

namespace game {

void FireYaobai::start() {
    if (isFangxiang) transform().setRotation(0.0f);
    // With fudu 4 the count starts at 2 and passes 5 in the fourth frame, which already turns
    // back, so three frames go forward.
    timer = fudu * 0.5f;
}

void FireYaobai::update() {
    if (isYaobai) {
        timer += 1.0f;
        if (timer > fudu + 1.0f) {
            timer = 0.0f;
            rotateFangxiang = -rotateFangxiang;
        }
    }
    transform().rotate(rotateFangxiang * rotateSpeed);
}

}  // namespace game
