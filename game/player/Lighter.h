#pragma once
// The engine glow behind the ship: the ship's own glow picture, flickering between two colours
// fcp times a second.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Lighter : public eng::ComponentOf<Lighter> {
public:
    bool donghua = true;
    int fcp = 10;
    float timer = 0.0f;
    eng::Ref<eng::SpriteRenderer> rcolor;
    float iR = 1.0f, iG = 1.0f, iB = 1.0f, iA = 1.0f;  // first colour
    float eR = 1.0f, eG = 1.0f, eB = 1.0f, eA = 1.0f;  // second colour
    std::vector<std::string> spriteLights;  // sprite names by ship id
    int indexLight = 0;

    void start() override;
    void update() override;
};

}  // namespace game
