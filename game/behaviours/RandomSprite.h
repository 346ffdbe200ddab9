#pragma once
// Shows one sprite of imgSprite, picked at start. The pick covers all entries but the last: a
// list of three shows the first or the second, never the third (a list of one shows its one).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class RandomSprite : public eng::ComponentOf<RandomSprite> {
public:
    std::vector<eng::SpritePtr> imgSprite;  // the candidates

    void start() override;
};

}  // namespace game
