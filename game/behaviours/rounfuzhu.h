#pragma once
// Orbits a pivot object. RoundFuzhu(true) makes the pivot from a template where the object
// stands and starts the orbit; the object's own orientation turns with it, and the object goes
// as soon as its pivot is gone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class rounfuzhu : public eng::ComponentOf<rounfuzhu> {
public:
    eng::ObjRef rotateFuzhu;     // template of the pivot
    bool isRound = false;        // orbiting
    eng::ObjRef fuzhuTransform;  // the pivot being orbited
    float aroundSpeed = 950.0f;  // degrees per second
    float Clockwise = 1.0f;      // z of the orbit axis: its sign sets the direction, 0 stands still

    // Bound to an animation or control event of a template; nothing in the code calls it.
    void RoundFuzhu(bool isRoundg);

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
