#pragma once
#include "engine/core/Engine.h"

namespace content {

// "Title", the scene the game opens with: the backdrop, the logo with its entrance and sound, the
// glow, the title text and the hidden tap object, driven by TapToStart, and over them the privacy
// consent gate (PPController) with both policies, the policy's scroll bar and the agree button.
void registerTitleScene(eng::Engine& engine);

}  // namespace content
