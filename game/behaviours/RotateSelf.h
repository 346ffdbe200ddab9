#pragma once
// Spins about the z axis at a steady rate; optionally the other way round on about half the starts.
#include "engine/core/Component.h"

namespace game {

class RotateSelf : public eng::ComponentOf<RotateSelf> {
public:
    float rotationV = 0.0f;  // degrees per second
    bool isRandomFangxiang = false;

    void start() override;
    void update() override;
};

}  // namespace game
