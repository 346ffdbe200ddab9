#pragma once
// Developer overlay: draws one number in a box on the screen every frame while enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class GUIDemo : public eng::ComponentOf<GUIDemo> {
public:
    int value = 0;
    float contentWidth = 100.0f;  // screen points
    float contentHeight = 50.0f;
    eng::Vec2 mPonit{0.0f, 0.0f};  // top-left corner of the box, screen points

    void update() override;
};

}  // namespace game
