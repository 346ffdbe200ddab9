/*
 * A trigger contact latches a flag, and each later update then steps the object towards the ship.
 */
#include "game/battle/GotoCharacter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

void GotoCharacter::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag(tag::Citie)) return;
    eng::log::info("接触到磁铁范围");
    isGoto = true;
}

void GotoCharacter::update() {
    if (!isGoto) return;
    // Looked up every frame because a revive creates a new ship.
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!ship) return;
    eng::Transform& t = transform();
    // At speed 5, a 0.02 s frame moves it 0.1 units.
    t.setPosition(eng::moveTowards(t.position(), ship->transform().position(), speed * eng::Time::deltaTime()));
}

}  // namespace game
