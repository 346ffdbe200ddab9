#pragma once
// The battle's wave director: plays the wave table and spawns every enemy at its own position.
#include "engine/core/Engine.h"

namespace content {

void buildWaveDirector(eng::Engine& engine);

}  // namespace content
