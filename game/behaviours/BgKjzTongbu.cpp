/*
 * Picks the decoration by the shared backdrop index once, at start, so a later change of bgId is
 * not followed.
 */
#include "game/behaviours/BgKjzTongbu.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/behaviours/SpriteFrames.h"
#include "game/state/G_V_C.h"

namespace game {

void BgKjzTongbu::start() {
    // A null result from spriteAt() leaves the renderer untouched.
    if (eng::SpritePtr s = spriteAt(kjzSprite, G_V_C::bgId, "BgKjzTongbu"))
        showSprite(getComponent<eng::SpriteRenderer>(), std::move(s), "BgKjzTongbu");
    if (isRandomRotation) transform().setLocalRotation(eng::rng().range(-180.0f, 180.0f));
}

}  // namespace game
