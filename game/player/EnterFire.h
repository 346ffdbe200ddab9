#pragma once
// A proximity charge on a fire point: when an enemy touches it, it fires once in the next frame
// and removes itself. In its targeted style the shot is a bolt stretched to the touched enemy.
// Anything else touching it after the enemy in the same step disarms it again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class EnterFire : public eng::ComponentOf<EnterFire> {
public:
    enum class Style : int { normalFire = 0, targetfire = 1 };

    eng::ObjRef ziDan;     // the shot
    eng::ObjRef kaiHuoDh;  // muzzle effect
    bool isKaihuo = false;
    bool isFireOnce = false;
    Style style = Style::normalFire;
    eng::ObjRef targetTransform;  // the enemy that touched the charge

    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;

private:
    void aim(eng::GameObject& shot);
};

}  // namespace game
