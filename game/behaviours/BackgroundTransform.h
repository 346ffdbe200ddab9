#pragma once
// One tile of the scrolling backdrop. It slides along its own down; once it is a whole tile
// length below the centre it jumps two lengths up, so two tiles placed bgLength apart take
// turns and the backdrop never ends.
#include "engine/core/Component.h"

namespace game {

class BackgroundTransform : public eng::ComponentOf<BackgroundTransform> {
public:
    float bgMoveSpeed = 3.0f;
    float bgLength = 10.0f;      // tile length
    float weith = 3.0f;          // half-width of the random x range
    bool isRandomInitP = false;  // a new random x at each jump

    void update() override;
};

}  // namespace game
