#include "game/behaviours/Boss04Hand.h"

#include "engine/core/Engine.h"

namespace game {

void Boss04Hand::update() {
    // The arm's times are single precision, so the clock is compared as one.
    float now = static_cast<float>(eng::Time::time());
    if (!(now > timeWait)) return;
    if (now > next) {
        speed = -speed;
        next = now + jiange;
    }
    transform().rotate(speed * eng::Time::deltaTime());
}

}  // namespace game
