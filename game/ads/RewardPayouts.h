#pragma once
// Who is paid for a watched rewarded video: the controllers that share the bridge's object.
#include "engine/core/GameObject.h"

namespace game {

// Serves every paying controller on the object, in a fixed order, and returns how many there
// were (a screen has exactly one; none is not an error).
int payReward(eng::GameObject& own);

}  // namespace game
