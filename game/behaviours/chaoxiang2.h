#pragma once
// Eases the object's rotation toward that of lookTarget: each frame it closes the share
// rotateSpeed x frame time of the remaining angle (the shorter way), so it slows as it nears it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class chaoxiang2 : public eng::ComponentOf<chaoxiang2> {
public:
    eng::ObjRef lookTarget;
    float rotateSpeed = 0.0f;  // easing rate per second

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
