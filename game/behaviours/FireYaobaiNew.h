#pragma once
// Swings a fire point back and forth at rotateSpeed degrees per second, reversing when the time
// in the current half-swing passes fudu seconds. The first half-swing starts half-way. The frame
// that reverses restarts the count at 0, so each later half-swing runs one frame past fudu.
#include "engine/core/Component.h"

namespace game {

class FireYaobaiNew : public eng::ComponentOf<FireYaobaiNew> {
public:
    float rotateSpeed = 4.0f;      // degrees per second
    float fudu = 4.0f;             // half-swing length in seconds
    float rotateFangxiang = 1.0f;  // current direction, 1 or -1
    bool isYaobai = false;
    bool isFangxiang = false;      // start from the unturned orientation
    float timer = 4.0f;            // seconds into the current half-swing

    void start() override;
    void update() override;
};

}  // namespace game
