#pragma once
// Slides along its own left or right. Unlike the other movers it moves first and changes its
// speed afterwards, so its first step is taken at the speed set on the template.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/behaviours/SpeedRule.h"

namespace game {

enum class ToWark : int32_t { left = 0, right = 1 };

class MoveLeftAndRight : public eng::ComponentOf<MoveLeftAndRight>, public SpeedRule {
public:
    ToWark tw = ToWark::left;

    void update() override;
};

}  // namespace game
