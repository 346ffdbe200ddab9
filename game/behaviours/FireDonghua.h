#pragma once
// A flame's frame animation at fcp frames a second on the object's sprite renderer. keepTime 0
// is an endless flame; otherwise it burns out after keepTime, lengthened by the power level when
// isAddLevelTime is set.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FireDonghua : public eng::ComponentOf<FireDonghua> {
public:
    int32_t fcp = 10;       // animation frames per second
    float timer = 0.0f;     // seconds animated
    float keepTime = 0.0f;  // lifetime in seconds; 0 = endless
    bool isAddLevelTime = false;
    eng::Ref<eng::SpriteRenderer> rFire;     // taken from the object at start
    std::vector<eng::SpritePtr> spriteFire;  // the frames

    void start() override;
    void update() override;
};

}  // namespace game
