#include "content/scenes/Scenes.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/BattleWaves.h"
#include "content/scenes/EndPlaceholder.h"

namespace content {

void registerScenes(eng::Engine& engine) {
    engine.registerScene(kBattleScene, [](eng::Engine& e) {
        buildBattleScene(e);
        buildWaveDirector(e);
    });
    registerEndPlaceholder(engine);
}

}  // namespace content
