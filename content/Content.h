#pragma once
// The game's engine data: every scene and template, registered by name.
#include "engine/core/Engine.h"

namespace content {

// Registers every scene and template with the engine. Call once, before the first scene loads.
void registerAll(eng::Engine& engine);

// The scene the game starts on.
const char* firstScene();

}  // namespace content
