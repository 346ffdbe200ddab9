#pragma once
// The decoration that goes with the backdrop: shows entry bgId of its own list (one entry per
// backdrop), optionally at a random turn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class BgKjzTongbu : public eng::ComponentOf<BgKjzTongbu> {
public:
    std::vector<eng::SpritePtr> kjzSprite;  // one decoration per backdrop
    bool isRandomRotation = false;

    void start() override;
};

}  // namespace game
