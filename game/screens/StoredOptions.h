#pragma once
// The player's two options as the settings store keeps them: the control mode under
// "caozuolingmingdu" and the sound switch under "sounds" (1 off, 0 on).
#include <optional>

#include "game/state/ControlModes.h"

namespace game {

// The stored control mode, or nullopt when none is stored. A stored value that is none of the four
// modes (a damaged store) counts as none: taken as it stands it would leave the ship unsteerable.
std::optional<float> storedControlMode();

// The stored sound switch: off for any stored value other than 0.
bool storedSoundOn();

// Puts the stored options into the global state. Called once at start-up, before the first scene
// starts its music, so the first scene already plays (or keeps quiet) as the player chose.
void loadStoredOptions();

}  // namespace game
