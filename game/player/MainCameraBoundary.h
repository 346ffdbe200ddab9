#pragma once
// Makes its object follow another object's x, kept within limits (a camera that follows the
// ship sideways).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

struct CameraBoundary {
    float iMin = -1.2f;
    float iMax = 1.2f;
};

class MainCameraBoundary : public eng::ComponentOf<MainCameraBoundary> {
public:
    eng::ObjRef mainPlane;
    game::CameraBoundary CameraBoundary;

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
