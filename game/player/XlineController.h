#pragma once
// Shows a beam and its muzzle animation exactly while the trigger is held.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class XlineController : public eng::ComponentOf<XlineController> {
public:
    eng::ObjRef xlineObj;    // the beam
    eng::ObjRef donghuaObj;  // its muzzle animation
    bool isShoot = true;

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
