#pragma once
// Draws the battle's backdrop when its object is created and shows it when it starts. The draw
// goes into bgId of the global state; a scene's objects are all created before any of them
// starts, so every BgKjzTongbu of the scene sees the new bgId and matches its decoration to it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

class RandomBG : public eng::ComponentOf<RandomBG> {
public:
    std::vector<eng::SpritePtr> spriteBg;  // the backdrops

    void awake() override;
    void start() override;
};

}  // namespace game
