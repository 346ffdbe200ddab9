/*
 * Moves the projectile along its axis every frame while a routine started once per period tweens
 * its world x out and back.
 */
#include "game/player/BulletMoveBolang.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace game {

void BulletMoveBolang::start() {
    if (isTime) eng::destroy(&gameObject(), keepTime);
}

void BulletMoveBolang::update() {
    float dt = eng::Time::deltaTime();
    timer += dt;
    // A period of 0 would start a new sway every frame without end.
    if (offsetTime <= 0.0f) {
        eng::log::skipOnce("BulletMoveBolang", gameObject().name(),
                           eng::str("offsetTime ", offsetTime, " is not positive"));
    } else if (timer >= lengthTimer) {
        // Advanced by a whole period, not set from timer, so late frames don't accumulate: with 4
        // s, sways fall due at 0, 4 and 8.
        lengthTimer += offsetTime;
        startRoutine(sway());
    }
    transform().translate((isDown ? eng::Vec2::down() : eng::Vec2::up()) * (speed * dt));
}

eng::Routine BulletMoveBolang::sway() {
    float half = offsetTime / 2.0f;
    eng::tween::moveX(&gameObject(), transform().position().x + offsetRange, half);
    co_await eng::Wait{half};
    // Reads x anew after the outward half, so the way back starts from wherever the projectile is
    // then.
    eng::tween::moveX(&gameObject(), transform().position().x - offsetRange, half);
}

}  // namespace game
