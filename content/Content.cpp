#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/templates/ItemTemplates.h"
#include "content/templates/ShipTemplates.h"

namespace content {

void registerAll(eng::Engine& engine) {
    registerShipTemplates(engine);
    registerItemTemplates(engine);
    registerScenes(engine);
}

const char* firstScene() { return "Brakmoor"; }

}  // namespace content
