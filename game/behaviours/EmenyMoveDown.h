#pragma once
// An enemy's fall along its own down, faster at higher enemy levels; it can spin a part of
// itself (rotateObj) while its own axis stays put.
#include "engine/core/Component.h"
#include "game/behaviours/SpeedRule.h"
#include "engine/core/Handle.h"

namespace game {

class EmenyMoveDown : public eng::ComponentOf<EmenyMoveDown>, public SpeedRule {
public:
    bool isLevel = false;  // + 10 % of the speed per enemy level, read once at start
    bool isRamdomSpeed = false;
    bool isTimeLimit = false;
    float timeLimit = 1.0f;
    bool isRotate = false;
    eng::ObjRef rotateObj;   // the part that spins
    float rotationV = 0.0f;  // degrees per second
    bool isRandomRotate = false;

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;
};

}  // namespace game
