#pragma once
#include "engine/core/Engine.h"

namespace content {

// "Story": the story typed over a dark backdrop, with a button back to the hangar. The text sits
// on a canvas that keeps screen pixels, as its font size follows the screen's width.
void registerStoryScene(eng::Engine& engine);

}  // namespace content
