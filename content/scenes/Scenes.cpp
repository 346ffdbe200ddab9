#include "content/scenes/Scenes.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/EndPlaceholder.h"

namespace content {

void registerScenes(eng::Engine& engine) {
    engine.registerScene(kBattleScene, buildBattleScene);
    registerEndPlaceholder(engine);
}

}  // namespace content
