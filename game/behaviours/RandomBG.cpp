/*
 * Splits the work over two phases: awake draws the shared index, and start reads it back to pick
 * the sprite.
 */
#include "game/behaviours/RandomBG.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/SpriteFrames.h"
#include "game/state/G_V_C.h"

namespace game {

void RandomBG::awake() {
    // With an empty list bgId keeps its earlier value, and spriteAt then gives start nothing to
    // show.
    if (spriteBg.empty()) {
        eng::log::skipOnce("RandomBG", gameObject().name(), "no backdrops to draw bgId from");
        return;
    }
    // The upper bound is exclusive: three backdrops give 0, 1 or 2.
    G_V_C::bgId = eng::rng().range(0, static_cast<int>(spriteBg.size()));
}

void RandomBG::start() {
    if (eng::SpritePtr s = spriteAt(spriteBg, G_V_C::bgId, "RandomBG"))
        showSprite(getComponent<eng::SpriteRenderer>(), std::move(s), "RandomBG");
}

}  // namespace game
