/*
 * One call at start leaves the change of scene to the engine.
 */
#include "game/screens/Loading.h"

#include "engine/core/Engine.h"

namespace game {

void Loading::start() { eng::Engine::current().loadSceneAsync(kNextScene); }

}  // namespace game
