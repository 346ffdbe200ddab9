#include "content/scenes/EndPlaceholder.h"

#include "game/state/G_V_C.h"

namespace content {

namespace {

void buildEndPlaceholder(eng::Engine& e) {
    eng::GameObject* cam = e.createObject("Main Camera");
    cam->setTag("MainCamera");
    e.createObject("GlobalState")->addComponent<game::G_V_C>();
}

}  // namespace

void registerEndPlaceholder(eng::Engine& engine) { engine.registerScene("End", buildEndPlaceholder); }

}  // namespace content
