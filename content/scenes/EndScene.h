#pragma once
#include "engine/core/Engine.h"

namespace content {

// "End", the results screen: the run's ship, medal, gems and wave, the badges of bonus uses
// earned, the bank, a tip, and the buttons to watch a video, play again or go back.
void registerEndScene(eng::Engine& engine);

}  // namespace content
