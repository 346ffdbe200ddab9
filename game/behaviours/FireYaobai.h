#pragma once
// Swings a fire point back and forth by rotateSpeed degrees per rendered frame, whatever the
// frame time: it swings faster at higher frame rates and goes on swinging while the game is
// paused. Each half-swing lasts fudu + 2 frames; the first starts half-way, so with the defaults
// the point swings between +12 and -12 degrees around where it began.
#include "engine/core/Component.h"

namespace game {

class FireYaobai : public eng::ComponentOf<FireYaobai> {
public:
    float rotateSpeed = 4.0f;      // degrees per frame
    float fudu = 4.0f;             // half-swing length, in frames
    float rotateFangxiang = 1.0f;  // current direction, 1 or -1
    bool isYaobai = false;         // swing; without it the point turns on and on
    bool isFangxiang = false;      // start from the unturned orientation
    float timer = 4.0f;            // frames into the current half-swing

    void start() override;
    void update() override;
};

}  // namespace game
