#pragma once
// Grows the object from its current scale to a uniform maxSc over timeC seconds, once, at start.
#include "engine/core/Component.h"

namespace game {

class ScaleChange : public eng::ComponentOf<ScaleChange> {
public:
    float maxSc = 6.0f;  // final uniform scale
    float timeC = 0.8f;  // seconds

    void start() override;
};

}  // namespace game
