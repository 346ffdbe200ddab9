#pragma once
// A bolt that stretches along its own y axis to reach its target, without turning; when the
// target is gone it keeps its last length.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TragetLighting : public eng::ComponentOf<TragetLighting> {
public:
    static constexpr float kArtLength = 11.0f;
    static constexpr float kStretch = 1.9f;

    eng::ObjRef TragetTr;  // the target
    float Jl = 0.0f;       // last distance to the target

    void GiveTraget(eng::ObjRef target) { TragetTr = target; }

    void update() override;
};

}  // namespace game
