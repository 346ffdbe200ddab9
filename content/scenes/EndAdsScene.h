#pragma once
#include "engine/core/Engine.h"

namespace content {

// "EndAds": two seconds of the game's logo between a battle and the hangar.
void registerEndAdsScene(eng::Engine& engine);

}  // namespace content
