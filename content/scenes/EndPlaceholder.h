#pragma once
#include "engine/core/Engine.h"

namespace content {

// "End", the results screen, until it is built: a camera and the global state, so that a battle
// can be left for it.
void registerEndPlaceholder(eng::Engine& engine);

}  // namespace content
