#pragma once
// Sits beside the ship, offset to one side, and goes when the ship goes.
#include "engine/core/Component.h"

namespace game {

class MoveWithCharactor : public eng::ComponentOf<MoveWithCharactor> {
public:
    float offset = 0.12f;  // horizontal distance from the ship's centre
    float left = -1.0f;    // side: -1 left, 1 right

    void update() override;
};

}  // namespace game
