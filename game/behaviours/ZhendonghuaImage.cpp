/*
 * Each update while the animation runs adds one to a counter, and both the choice of picture and
 * the end of the object are read from it.
 */
#include "game/behaviours/ZhendonghuaImage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/behaviours/SpriteFrames.h"

namespace game {

void ZhendonghuaImage::start() { rDonghua = getComponent<eng::ui::Image>(); }

void ZhendonghuaImage::update() {
    if (donghua) {
        timer += 1.0f;
        if (auto index = frameIndexByFrames(timer, fp, spriteZhen.size(), "ZhendonghuaImage")) {
            if (eng::ui::Image* image = rDonghua.get())
                image->sprite = spriteZhen[*index];
            else
                eng::log::skipOnce("ZhendonghuaImage", gameObject().name(), "no UI image to animate");
        }
    }
    // With the default limit of 1 the object goes in its first animated update.
    if (isTimeLimit && timer >= limitTime) eng::destroy(&gameObject());
}

}  // namespace game
