/*
 * Takes x from the ship while its handle resolves and keeps its own otherwise; y advances from its
 * own value, not the ship's.
 */
#include "game/behaviours/MoveupWithCharacter.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void MoveupWithCharacter::update() {
    eng::Vec2 at = transform().position();
    if (eng::GameObject* ship = G_V_C::gameObjCharacter.get()) at.x = ship->transform().position().x;
    transform().setPosition({at.x, at.y + speed * eng::Time::deltaTime()});
}

}  // namespace game
