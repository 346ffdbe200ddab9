/*
 * start() launches the routine, which waits kWait and then asks the engine for the next scene.
 */
#include "game/screens/EndAdsShow.h"

#include "engine/core/Engine.h"

namespace game {

void EndAdsShow::start() { startRoutine(Yanchi()); }

eng::Routine EndAdsShow::Yanchi() {
    co_await eng::Wait{kWait};
    eng::Engine::current().loadSceneAsync(kNextScene);
}

}  // namespace game
