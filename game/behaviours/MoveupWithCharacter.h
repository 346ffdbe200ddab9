#pragma once
// Rises at a steady speed and keeps to the ship's x; once the ship is gone it carries on
// straight up instead of vanishing.
#include "engine/core/Component.h"

namespace game {

class MoveupWithCharacter : public eng::ComponentOf<MoveupWithCharacter> {
public:
    float speed = 12.0f;  // rising speed

    void update() override;
};

}  // namespace game
