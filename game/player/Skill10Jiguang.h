#pragma once
// A charged beam: the charge shows at once, the beam from 1 s on for shootTime seconds, and the
// object is gone 0.2 s after the beam goes out.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Skill10Jiguang : public eng::ComponentOf<Skill10Jiguang> {
public:
    static constexpr float kChargeTime = 1.0f;
    static constexpr float kFadeTime = 0.2f;

    eng::ObjRef kaihuoGameObj;  // charge visual
    eng::ObjRef fasheGameObj;   // the beam
    float shootTime = 1.0f;     // seconds the beam lasts
    float timer = 0.0f;

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
