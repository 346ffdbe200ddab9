#pragma once
// A wave projectile: flies along its own up (or down) axis and sways sideways, offsetRange to
// one side and back, once every offsetTime seconds; the first sway starts in the first frame.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class BulletMoveBolang : public eng::ComponentOf<BulletMoveBolang> {
public:
    bool isTime = true;  // end after keepTime
    float keepTime = 1.2f;
    float speed = 1.0f;
    bool isDown = false;
    float offsetTime = 4.0f;  // period of one sway
    float offsetRange = 1.0f;
    float timer = 0.0f;
    float lengthTimer = 0.0f;  // when the next sway starts

    void start() override;
    void update() override;

private:
    eng::Routine sway();
};

}  // namespace game
