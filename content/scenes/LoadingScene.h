#pragma once
#include "engine/core/Engine.h"

namespace content {

// "Loading": the backdrop and the logo while the battle loads.
void registerLoadingScene(eng::Engine& engine);

}  // namespace content
