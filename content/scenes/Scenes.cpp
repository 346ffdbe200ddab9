#include "content/scenes/Scenes.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/BattleWaves.h"
#include "content/scenes/EndAdsScene.h"
#include "content/scenes/EndScene.h"
#include "content/scenes/MainPlaceholder.h"
#include "content/scenes/StoryScene.h"

namespace content {

void registerScenes(eng::Engine& engine) {
    engine.registerScene(kBattleScene, [](eng::Engine& e) {
        buildBattleScene(e);
        buildWaveDirector(e);
    });
    registerEndScene(engine);
    registerEndAdsScene(engine);
    registerMainPlaceholder(engine);
    registerStoryScene(engine);
}

}  // namespace content
