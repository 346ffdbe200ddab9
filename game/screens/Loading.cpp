/*
 * Turns the component's start into one background scene request to the engine.
 */
#include "game/screens/Loading.h"

#include "engine/core/Engine.h"
#include "game/state/SceneNames.h"

namespace game {

void Loading::start() { eng::Engine::current().loadSceneAsync(scene::Brakmoor); }

}  // namespace game
