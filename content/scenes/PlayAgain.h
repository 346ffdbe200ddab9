#pragma once
// The hangar's stand-in until it is built, with the way back into a battle: a button that starts a
// new run with the same ship, as the hangar's start button does.
#include <string_view>

#include "engine/core/Engine.h"

namespace content {

// The camera, the global state, a title and one wide button under it. The button puts the run's
// values back to their start and loads the battle, through the loading scene once there is one.
void buildPlayAgain(eng::Engine& e, std::string_view title, std::string_view buttonLabel);

}  // namespace content
