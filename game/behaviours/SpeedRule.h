#pragma once
// The speed that the flying movers (MoveUp, MoveDown, EmenyMoveDown, MoveLeftAndRight) share:
// it changes by speedAv per second and is kept inside [speedMin, speedMax]. The lower bound is
// tested first, so a pair set the wrong way round (min above max) gives speedMin. With the
// defaults the speed stays 10.

namespace game {

struct SpeedRule {
    float speed = 10.0f;
    float speedAv = 0.0f;  // per second; negative slows
    float speedMin = 0.0f;
    float speedMax = 50.0f;

    void applySpeedRule(float dt) {
        speed = speed + speedAv * dt;
        if (speed < speedMin)
            speed = speedMin;
        else if (speed > speedMax)
            speed = speedMax;
    }
};

}  // namespace game
