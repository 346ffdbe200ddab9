#pragma once
// The options panel's layout, put into an overlay: the control-mode button, the sound switch and
// the line of text under them, driven by an OptionsController on the overlay itself. Its start
// runs when the overlay is first shown. The battle's pause panel and the hangar's menu hold one.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/OptionsController.h"

namespace content {

// The panel's start writes its title into its line, and each button its message. A screen whose
// overlay already has a title line passes it as `line`, so the title does not show twice; without
// one, the panel has a line of its own under the buttons.
game::OptionsController* buildOptionsPanel(eng::GameObject* overlay, eng::ui::Text* line = nullptr);

}  // namespace content
