#pragma once
// A chaser: glides toward a fixed object by the frame time's share of the way each frame and
// is gone after 20 s, target or not.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class zhuizong : public eng::ComponentOf<zhuizong> {
public:
    static constexpr float kLifetime = 20.0f;

    eng::ObjRef target;
    float timer = 0.0f;

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
