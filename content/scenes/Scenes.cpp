/*
 * Registers the scenes with the engine in one call; the battle's builder is put together here,
 * while the others come from their own register functions.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/BattleWaves.h"
#include "content/scenes/EndAdsScene.h"
#include "content/scenes/EndScene.h"
#include "content/scenes/HangarScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/StoryScene.h"
#include "content/scenes/TitleScene.h"
#include "game/state/SceneNames.h"

namespace content {

void registerScenes(eng::Engine& engine) {
    // Captures nothing and works on the engine passed in, running both builders in this order.
    engine.registerScene(game::scene::Brakmoor, [](eng::Engine& e) {
        buildBattleScene(e);
        buildWaveDirector(e);
    });
    registerEndScene(engine);
    registerEndAdsScene(engine);
    registerHangarScene(engine);
    registerStoryScene(engine);
    registerTitleScene(engine);
    registerLoadingScene(engine);
}

}  // namespace content
