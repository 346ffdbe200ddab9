#pragma once
#include "engine/core/Engine.h"

namespace content {

// "Main", the hangar, until it is built: a camera, the global state and a button that starts a
// battle with the ship last chosen.
void registerMainPlaceholder(eng::Engine& engine);

}  // namespace content
