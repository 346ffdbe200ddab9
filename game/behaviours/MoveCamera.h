#pragma once
// The battle camera carries this component; it has no behaviour.
#include "engine/core/Component.h"

namespace game {

class MoveCamera : public eng::ComponentOf<MoveCamera> {};

}  // namespace game
