#pragma once
// The options panel's layout, put into an overlay: the control-mode button, the sound switch and
// the line of text under them, driven by an OptionsController on the overlay itself. Its start
// runs when the overlay is first shown. The battle's pause panel holds one; the hangar will too.
#include "engine/core/GameObject.h"
#include "game/screens/OptionsController.h"

namespace content {

game::OptionsController* buildOptionsPanel(eng::GameObject* overlay);

}  // namespace content
