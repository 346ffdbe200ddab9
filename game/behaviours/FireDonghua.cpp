/*
 * Chooses the flame's frame from its elapsed time and destroys the object when keepTime runs out.
 * The power level is read once, at start.
 */
#include "game/behaviours/FireDonghua.h"

#include "engine/core/Engine.h"
#include "game/behaviours/SpriteFrames.h"
#include "game/state/G_V_C.h"

namespace game {

void FireDonghua::start() {
    // An endless flame stays endless, since scaling 0 leaves 0.
    if (isAddLevelTime) keepTime *= levelTimeFactor(G_V_C::equiment1Lv);
    rFire = getComponent<eng::SpriteRenderer>();
}

void FireDonghua::update() {
    timer += eng::Time::deltaTime();
    if (auto index = frameIndexByTime(timer, fcp, spriteFire.size(), "FireDonghua"))
        showSprite(rFire.get(), spriteFire[*index], "FireDonghua");
    if (keepTime != 0.0f && timer >= keepTime) eng::destroy(&gameObject());
}

}  // namespace game
