/*
 * Fires a single shot when an enemy touches the object. The contact only records the enemy and
 * arms the flag; the next update() spawns the muzzle effect and the shot, aims it if the style
 * asks for that, and destroys the charge.
 */
#include "game/player/EnterFire.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/TragetLighting.h"
#include "game/state/Tags.h"

namespace game {

void EnterFire::onTriggerEnter(eng::GameObject& other) {
    isFireOnce = other.compareTag(tag::Enemys);
    if (isFireOnce) targetTransform = other.ref();
}

void EnterFire::update() {
    if (!isFireOnce) return;
    isFireOnce = false;
    eng::Vec2 at = transform().position();
    if (isKaihuo && kaiHuoDh) eng::instantiate(kaiHuoDh, at, 0.0f);
    if (ziDan) {
        // The shot takes the charge's own rotation, so a plain shot is oriented by how the charge
        // is turned.
        eng::GameObject* shot = eng::instantiate(ziDan, at, transform().rotation());
        if (style == Style::targetfire) aim(*shot);
    } else {
        eng::log::skipOnce("EnterFire", gameObject().name(), "no shot template");
    }
    // Reached with or without a shot template, so a charge is used up by its first firing.
    eng::destroy(&gameObject());
}

// A shot without a bolt is an error in the templates: it flies as a plain shot.
void EnterFire::aim(eng::GameObject& shot) {
    if (auto* bolt = shot.getComponent<TragetLighting>()) {
        bolt->GiveTraget(targetTransform);
        return;
    }
    eng::log::fallbackOnce("EnterFire", gameObject().name(), "the targeted shot has no TragetLighting", "a plain shot");
}

}  // namespace game
