/*
 * Declares the single call that registers the game's scenes.
 */
#pragma once
#include "engine/core/Engine.h"

namespace content {

void registerScenes(eng::Engine& engine);

}  // namespace content
