/*
 * Copies the live ship's x every frame; without a live ship the object stays put.
 */
#include "game/player/Skill6.h"

#include "engine/core/GameObject.h"
#include "game/state/G_V_C.h"

namespace game {

void Skill6::update() {
    if (eng::GameObject* ship = G_V_C::gameObjCharacter.get())
        transform().setPosition({ship->transform().position().x, 0.0f});
}

}  // namespace game
