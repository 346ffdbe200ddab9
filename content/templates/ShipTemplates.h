#pragma once
// The player's ships as templates (ids 0..21; there is no ship 19), with their bombs, death
// blast, power-loss caption, exhaust and the floating stick's layout.
#include <string>

#include "engine/core/Engine.h"

namespace content {

// Registers every ship template and the templates they use. Call once, with the other templates.
void registerShipTemplates(eng::Engine& engine);

// The template name of a ship ("Character_c01" is ship 0); an id without a ship is logged and
// gives ship 0's.
std::string shipTemplateName(int id);

// The bomb template `index` (0..8) of the ships' bomb list.
std::string shipBombTemplateName(int index);

// Builds the floating stick of control mode 3 on a canvas of its own that uses screen pixels,
// and returns the stick's object. For a scene builder.
eng::GameObject* buildJoyStick(eng::Engine& engine);

}  // namespace content
