#pragma once
// Picks the orthographic size of the camera tagged MainCamera from the screen's aspect, once,
// when its object is created. Aspects outside the three bands keep the size the scene gave the
// camera; later changes of the screen size are not followed.
#include "engine/core/Component.h"

namespace game {

class CameraBili : public eng::ComponentOf<CameraBili> {
public:
    float device_height = 0.0f;  // screen pixels, read when created
    float device_width = 0.0f;

    // The size for a height / width ratio, or 0 when the ratio lies in none of the bands.
    static float sizeForRatio(float ratio);

    void awake() override;
};

}  // namespace game
