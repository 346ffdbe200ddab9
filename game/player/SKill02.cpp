/*
 * Runs a repeating timer that places two copies of one template at mirrored offsets from its own
 * position.
 */
#include "game/player/SKill02.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void SKill02::update() {
    timer += eng::Time::deltaTime();
    if (timer < timeAv) return;
    // The overshoot is dropped, so one long frame still yields a single pair.
    timer = 0.0f;
    if (!skillGameObj) {
        eng::log::skipOnce("SKill02", gameObject().name(), "no pair template");
        return;
    }
    float r = eng::rng().range(-kSpread, 0.0f);
    eng::Vec2 at = transform().position();
    eng::instantiate(skillGameObj, {at.x + r, at.y}, 0.0f);
    eng::instantiate(skillGameObj, {at.x - r, at.y}, 0.0f);
}

}  // namespace game
