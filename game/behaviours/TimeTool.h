#pragma once
// A developer placeholder with no behaviour.
#include "engine/core/Component.h"

namespace game {

class TimeTool : public eng::ComponentOf<TimeTool> {};

}  // namespace game
