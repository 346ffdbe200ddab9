#pragma once
// A frame animation on the object's sprite renderer at fcp frames a second, optionally with a
// lifetime. The frame comes from the whole time animated, so raising fcp (as a shot-up floating
// object does) jumps the picture at once. While donghua is off the time stands still, and so
// does the lifetime.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ZhenDonghua : public eng::ComponentOf<ZhenDonghua> {
public:
    bool donghua = true;  // the animation runs
    int32_t fcp = 10;     // animation frames per second
    float timer = 0.0f;   // seconds animated
    eng::Ref<eng::SpriteRenderer> rDonghua;  // taken from the object at start
    std::vector<eng::SpritePtr> spriteZhen;  // the frames
    bool isTimeLimit = false;
    float limitTime = 1.0f;
    bool isAddLevelTime = false;  // lengthen limitTime by the power level at start

    // Bound to animation or control events of templates.
    void SetFcp(int32_t value) { fcp = value; }

    void start() override;
    void update() override;
};

}  // namespace game
