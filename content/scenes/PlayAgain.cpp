/*
 * Builds a titled screen whose one button resets the run and loads a scene.
 */
#include "content/scenes/PlayAgain.h"

#include <string>

#include "content/art/Art.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/UiKit.h"
#include "game/battle/NewRun.h"

namespace content {

namespace {

using namespace ui_kit;

// Must match the name the loading scene is registered under, or the press goes straight to the
// battle.
constexpr const char* kLoadingScene = "Loading";

void playAgain() {
    game::resetRunValues();
    eng::Engine& e = eng::Engine::current();
    e.setTimeScale(1.0f);
    // Asked at the press, not while building, so the order in which scenes are registered does not
    // matter.
    e.loadScene(e.hasScene(kLoadingScene) ? kLoadingScene : kBattleScene);
}

}  // namespace

void buildPlayAgain(eng::Engine& e, std::string_view title, std::string_view buttonLabel) {
    buildScreenBase(e);
    GameObject* canvas = buildCanvas(e, "Screen", 0);
    picture(filling(canvas, "Backdrop"), art::kPanelDark);
    label(node(canvas, "Title", {kCentre, {1000, 200}, {0, 300}}), 96, TextAnchor::MiddleCenter)->text =
        std::string(title);
    textButton(canvas, "Play", {kCentre, {600, 180}, {0, -200}}, buttonLabel)->onClick.add(playAgain);
}

}  // namespace content
