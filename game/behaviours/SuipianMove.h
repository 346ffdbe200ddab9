#pragma once
// A debris fragment: a random look and spin rate at start, spinning (and optionally shrinking)
// every frame. It does not travel by itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class SuipianMove : public eng::ComponentOf<SuipianMove> {
public:
    std::vector<eng::SpritePtr> sprite;  // looks of the fragment
    int indexSprite = 0;                 // the look chosen at start
    float rotationV = 0.0f;              // spin, degrees per second, chosen at start
    bool isBianxiao = false;             // shrink
    float xJian = 3.0f;                  // the x and y scale while shrinking
    float yJian = 3.0f;

    void start() override;
    void update() override;

private:
    void pickLook();
};

}  // namespace game
