#include "content/Content.h"

#include "content/scenes/Scenes.h"

namespace content {

void registerAll(eng::Engine& engine) { registerScenes(engine); }

const char* firstScene() { return "Brakmoor"; }

}  // namespace content
