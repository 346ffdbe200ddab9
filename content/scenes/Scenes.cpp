#include "content/scenes/Scenes.h"

#include "content/scenes/EndPlaceholder.h"
#include "game/state/G_V_C.h"

namespace content {

namespace {

// The battle scene, until the director and its HUD exist: a camera and the global state.
void buildBattlePlaceholder(eng::Engine& e) {
    eng::GameObject* cam = e.createObject("Main Camera");
    cam->setTag("MainCamera");
    e.createObject("GlobalState")->addComponent<game::G_V_C>();
}

}  // namespace

void registerScenes(eng::Engine& engine) {
    engine.registerScene("Brakmoor", buildBattlePlaceholder);
    registerEndPlaceholder(engine);
}

}  // namespace content
