#pragma once
// Flies a collected gem in a straight line to the gem counter's place at the top of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class MoveGasUI : public eng::ComponentOf<MoveGasUI> {
public:
    static constexpr eng::Vec2 kTarget{0.0f, 5.5f};

    float speed = 0.0f;

    void update() override;
};

}  // namespace game
