#include "content/scenes/LoadingScene.h"

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "game/screens/Loading.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

void buildLoadingScene(eng::Engine& e) {
    buildScreenBase(e);
    GameObject* screen = buildCanvas(e, "Loading", 0);
    picture(filling(screen, "Backdrop"), art::backdropSprite(0));
    picture(node(screen, "Logo", {kCentre, {840, 420}, {0, 200}}), art::kLogo);
    screen->addComponent<game::Loading>();
}

}  // namespace

void registerLoadingScene(eng::Engine& engine) { engine.registerScene(game::scene::Loading, buildLoadingScene); }

}  // namespace content
