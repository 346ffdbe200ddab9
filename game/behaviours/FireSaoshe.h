#pragma once
// Sweeps a fire point in fixed steps of rotateOffset every jiange seconds (at most one step a
// frame, the first in the first frame). With isYaobai the direction flips on every numChange-th
// step, so the point sweeps between one step back and numChange - 1 steps forward. Once the
// faster-fire boost is bought the interval is rate x 0.75 for the rest of the battle.
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class FireSaoshe : public eng::ComponentOf<FireSaoshe> {
public:
    float timer = 0.0f;      // seconds since start
    float timefuzhu = 0.0f;  // time of the next step
    float rate = 0.1f;       // base of the boosted interval
    float jiange = 0.0f;     // seconds between steps
    float rotateOffset = 3.0f;  // step angle; its sign is the current direction
    bool isYaobai = false;
    int32_t numChange = 2;   // steps per reversal; 0 never reverses
    int32_t num = 0;         // steps made

    void update() override;
};

}  // namespace game
