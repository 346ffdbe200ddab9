/*
 * Steps toward kTarget each frame; at the default speed of 0 it stays put.
 */
#include "game/behaviours/MoveGasUI.h"

#include "engine/core/Engine.h"

namespace game {

void MoveGasUI::update() {
    transform().setPosition(eng::moveTowards(transform().position(), kTarget, speed * eng::Time::deltaTime()));
}

}  // namespace game
