/*
 * Copies the ship's position each frame with x shifted by offset times left, -0.12 by default, and
 * destroys its own object once the ship handle is empty.
 */
#include "game/behaviours/MoveWithCharactor.h"

#include "engine/core/Engine.h"
#include "game/state/G_V_C.h"

namespace game {

void MoveWithCharactor::update() {
    eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    if (!ship) {
        eng::destroy(&gameObject());
        return;
    }
    eng::Vec2 at = ship->transform().position();
    transform().setPosition({at.x + offset * left, at.y});
}

}  // namespace game
