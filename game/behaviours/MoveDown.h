#pragma once
// Falls along its own down after a delay of yanchi seconds, with the movers' speed rule.
#include "engine/core/Component.h"
#include "game/behaviours/SpeedRule.h"

namespace game {

class MoveDown : public eng::ComponentOf<MoveDown>, public SpeedRule {
public:
    float yanchi = 0.0f;  // seconds before it starts to move
    bool isLevel = false;  // the speed comes from the power level alone
    bool isTimeLimit = false;
    float timeLimit = 1.0f;
    float timer = 0.0f;  // seconds since start
    bool isRandomSpeed = false;

    void start() override;
    void update() override;
};

}  // namespace game
