#pragma once
// Ends its own object in the first frame the watched object is gone (or was never set).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DestoryWhenObjmiss : public eng::ComponentOf<DestoryWhenObjmiss> {
public:
    eng::ObjRef dObj;  // the watched object

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
