#pragma once
// An enemy bullet. When it first touches an object with one of its target tags while that ship
// can be hurt, it costs one hit point, clears the ship's isGetHurt (the ship then blinks), shakes
// the camera, shows its impact and goes. A ship that cannot be hurt lets it fly on unchanged, so
// two bullets in one physics step cost a single hit point.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/behaviours/TargetTags.h"

namespace game {

class EnemyBulletProperty : public eng::ComponentOf<EnemyBulletProperty> {
public:
    static constexpr float kShakeTime = 1.5f;
    static constexpr float kShakeStrength = 0.005f;

    float attack = 0.0f;  // unread: every hit costs exactly one hit point
    std::string targetTag_One;
    std::string targetTag_Two;
    std::string targetTag_Three;
    bool isBulletDead = true;   // removed when it hurts the ship
    bool isCreatBaozha = true;  // an impact effect when it hurts the ship
    eng::ObjRef baozhaObj;

    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return targetContactTags({&targetTag_One, &targetTag_Two, &targetTag_Three}); }

private:
    bool isTarget(const eng::GameObject& other) const;
};

}  // namespace game
