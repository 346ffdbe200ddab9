#pragma once
// A gem's scatter: glides toward a random point near where it appeared, slowing down by a fixed
// amount every frame. Because the slowing is per frame and the step per second, it stops short of
// the point, and covers more of the way at a lower frame rate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MoveGas : public eng::ComponentOf<MoveGas> {
public:
    float speed = 3.0f;     // glide factor
    float speedAv = 0.1f;   // taken from speed every frame
    float offSet = 3.0f;    // half-size of the square the target lies in
    eng::Vec2 vec3{};       // the target, chosen at start
    bool isRotateRandom = false;
    float rotationV = 0.0f;  // chosen at start

    void start() override;
    void update() override;
};

}  // namespace game
