#pragma once
#include "engine/core/Engine.h"

namespace content {

// "End", the results screen, until it is built: a camera, the global state and a button that
// plays again with the same ship, so that a battle can be left for it and started anew.
void registerEndPlaceholder(eng::Engine& engine);

}  // namespace content
