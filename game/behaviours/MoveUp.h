#pragma once
// Flies along its own up, speeding up or slowing down by speedAv within [speedMin, speedMax].
// A spinning one turns its own up with it, so it flies on a curve. With isJiansu it crawls at
// 5 % of its speed while it is inside an enemy.
#include "engine/core/Component.h"
#include "game/behaviours/SpeedRule.h"

namespace game {

class MoveUp : public eng::ComponentOf<MoveUp>, public SpeedRule {
public:
    bool isLevel = false;  // add the power level x 1.5 to the speed at start
    bool isTimeLimit = false;
    float timeLimit = 1.0f;
    bool isRotate = false;
    float rotationV = 0.0f;  // degrees per second
    bool isRandomRotate = false;
    bool isJiansu = false;
    bool isColliderAdd = false;  // inside an enemy now, kept by the contacts

    void start() override;
    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    void onTriggerExit(eng::GameObject& other) override;
    // Without isJiansu every contact leaves isColliderAdd false: nothing to hear.
    eng::ContactTags contactTags() const override { return isJiansu ? eng::ContactTags{} : eng::ContactTags::only({}); }
};

}  // namespace game
