/*
 * Lays out the loading screen under its scene name: the base objects come first, then one canvas
 * that holds the backdrop, the logo and the animated spinner, and carries the Loading component.
 */
#include "content/scenes/LoadingScene.h"

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "engine/render/SpriteLibrary.h"
#include "game/behaviours/UIsuofang.h"
#include "game/behaviours/ZhendonghuaImage.h"
#include "game/screens/Loading.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

// The spinner under the logo turns a dot every six drawn frames; its size follows the screen.
void buildSpinner(GameObject* screen) {
    // The logo's box spans y -10 to 410 and this one -340 to -180, which leaves a gap of 170
    // between them.
    GameObject* o = node(screen, "Spinner", {kCentre, {160, 160}, {0, -260}});
    picture(o, art::spinnerSprite(0));
    auto* turn = o->addComponent<game::ZhendonghuaImage>();
    // Frames are added in index order from 0, so the list begins with the sprite already shown
    // above.
    for (int f = 0; f < art::kSpinnerFrames; ++f)
        turn->spriteZhen.push_back(eng::SpriteLibrary::global().find(art::spinnerSprite(f)));
    turn->fp = 6;
    auto* fit = o->addComponent<game::UIsuofang>();
    fit->width = 96.0f;
    fit->height = 96.0f;
}

void buildLoadingScene(eng::Engine& e) {
    buildScreenBase(e);
    GameObject* screen = buildCanvas(e, "Loading", 0);
    picture(filling(screen, "Backdrop"), art::backdropSprite(0));
    picture(node(screen, "Logo", {kCentre, {840, 420}, {0, 200}}), art::kLogo);
    buildSpinner(screen);
    screen->addComponent<game::Loading>();
}

}  // namespace

void registerLoadingScene(eng::Engine& engine) { engine.registerScene(game::scene::Loading, buildLoadingScene); }

}  // namespace content
