#pragma once
// Keeps spawning mirrored pairs of a template about its own x: every timeAv seconds (counted in
// whole frames) a pair at x + r and x - r with r drawn from -2..0, so at most 2 units to a side.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class SKill02 : public eng::ComponentOf<SKill02> {
public:
    static constexpr float kSpread = 2.0f;

    eng::ObjRef skillGameObj;  // template of the pairs
    float timeAv = 0.1f;       // seconds between pairs
    float timer = 0.0f;

    void update() override;
};

}  // namespace game
