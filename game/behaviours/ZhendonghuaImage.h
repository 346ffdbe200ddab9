#pragma once
// A frame animation on the object's UI image that counts rendered frames, not time: fp frames
// of the game to each picture, so it runs faster at higher frame rates and goes on while the game
// is paused. Its lifetime is counted in rendered frames too.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class ZhendonghuaImage : public eng::ComponentOf<ZhendonghuaImage> {
public:
    bool donghua = true;  // the animation runs
    int32_t fp = 10;      // rendered frames per picture, 1 or more
    float timer = 0.0f;   // rendered frames counted
    eng::Ref<eng::ui::Image> rDonghua;       // taken from the object at start
    std::vector<eng::SpritePtr> spriteZhen;  // the frames
    bool isTimeLimit = false;
    float limitTime = 1.0f;  // in rendered frames

    // Bound to animation or control events of templates.
    void SetFcp(int32_t value) { fp = value; }

    void start() override;
    void update() override;
};

}  // namespace game
