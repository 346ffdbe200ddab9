/*
 * One clock, fed with frame time while the animation runs, decides both the picture shown and when
 * the object goes.
 */
#include "game/behaviours/ZhenDonghua.h"

#include "engine/core/Engine.h"
#include "game/behaviours/SpriteFrames.h"
#include "game/state/G_V_C.h"

namespace game {

void ZhenDonghua::start() {
    rDonghua = getComponent<eng::SpriteRenderer>();
    // Multiplied in place, so the factor must be applied just once per object.
    if (isAddLevelTime) limitTime *= levelTimeFactor(G_V_C::equiment1Lv);
}

void ZhenDonghua::update() {
    if (donghua) {
        timer += eng::Time::deltaTime();
        if (auto index = frameIndexByTime(timer, fcp, spriteZhen.size(), "ZhenDonghua"))
            showSprite(rDonghua.get(), spriteZhen[*index], "ZhenDonghua");
    }
    if (isTimeLimit && timer >= limitTime) eng::destroy(&gameObject());
}

}  // namespace game
