#pragma once
// The hangar, scene "Main": the ship carousel with each ship's name, condition and numbers, the
// unlock and start buttons, the gem bank, the difficulty and gift buttons, the bottom bar (data,
// options, story, quit), the captions of each language, and the panels over the screen (the
// data and options pages, the follow-reward panel, the gift panel). Its controller,
// MenuController, sits on the root canvas "Hangar".
#include "engine/core/Engine.h"

namespace content {

void registerHangarScene(eng::Engine& engine);

}  // namespace content
