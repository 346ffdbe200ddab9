/*
 * Registers a builder that lays out a static screen, a centred logo on a full-screen panel, and
 * leaves everything after that to one component.
 */
#include "content/scenes/EndAdsScene.h"

#include "content/art/Art.h"
#include "content/scenes/UiKit.h"
#include "game/screens/EndAdsShow.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

using namespace ui_kit;

void buildEndAdsScene(eng::Engine& e) {
    buildScreenBase(e);
    GameObject* canvas = buildCanvas(e, "Screen", 0);
    // Created before the logo, so that the logo draws over it.
    picture(filling(canvas, "Backdrop"), art::kPanelDark);
    picture(node(canvas, "Logo", {kCentre, {800, 400}}), art::kLogo);
    e.createObject("EndAdsShow")->addComponent<game::EndAdsShow>();
}

}  // namespace

void registerEndAdsScene(eng::Engine& engine) { engine.registerScene(game::scene::EndAds, buildEndAdsScene); }

}  // namespace content
