#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "game/state/SceneNames.h"

namespace {

// A load of a name that nothing registered is only logged, so a scene registered under a misspelt
// name would leave every button that leads to it silently dead.
TEST(Scenes, EveryNamedSceneIsRegisteredAndNothingElse) {
    eng::EngineConfig cfg;
    cfg.headless = true;
    eng::Engine engine(cfg);
    content::registerAll(engine);
    std::vector<std::string> registered = engine.sceneNames();
    std::vector<std::string> named(std::begin(game::scene::kAll), std::end(game::scene::kAll));
    std::sort(registered.begin(), registered.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(registered, named);
    EXPECT_EQ(content::firstScene(), std::string(game::scene::Title));
}

}  // namespace
