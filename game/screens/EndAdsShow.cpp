/*
 * Hands the wait to a routine, so start returns at once and frames keep running.
 */
#include "game/screens/EndAdsShow.h"

#include "engine/core/Engine.h"
#include "game/state/SceneNames.h"

namespace game {

void EndAdsShow::start() { startRoutine(Yanchi()); }

eng::Routine EndAdsShow::Yanchi() {
    co_await eng::Wait{kWait};
    eng::Engine::current().loadSceneAsync(scene::Main);
}

}  // namespace game
