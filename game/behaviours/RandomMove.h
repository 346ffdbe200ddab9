#pragma once
// Drifts at a random whole-number velocity. An axis that comes up 0 keeps drawing, once a frame,
// until it gets a non-zero speed; after that the velocity never changes.
#include "engine/core/Component.h"

namespace game {

class RandomMove : public eng::ComponentOf<RandomMove> {
public:
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;

    void start() override;
    void update() override;
};

}  // namespace game
