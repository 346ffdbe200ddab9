#pragma once
// A timed object: gone limitTime seconds after it starts, optionally popping in and out and
// blinking before it goes.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class TimeLimit : public eng::ComponentOf<TimeLimit> {
public:
    float limitTime = 5.0f;  // lifetime in seconds
    bool isSale = false;     // pop in at start and pop out at the end
    float bT = 0.1f;         // length of each pop, as a share of limitTime
    bool isJY = false;       // blink through the last 30 % of the life

    void start() override;

private:
    eng::Routine pop();
    eng::Routine blink();
};

}  // namespace game
