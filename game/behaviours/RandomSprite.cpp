/*
 * Draws an index once at start and passes it through the bounds check of spriteAt, so an empty
 * list leaves the renderer's sprite as it was.
 */
#include "game/behaviours/RandomSprite.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/SpriteFrames.h"

namespace game {

void RandomSprite::start() {
    int count = static_cast<int>(imgSprite.size());
    int index = eng::rng().range(0, count - 1);
    if (eng::SpritePtr s = spriteAt(imgSprite, index, "RandomSprite"))
        showSprite(getComponent<eng::SpriteRenderer>(), std::move(s), "RandomSprite");
}

}  // namespace game
