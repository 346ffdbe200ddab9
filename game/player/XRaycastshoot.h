#pragma once
// A ray-cast beam: stretches itself to the first thing on its ray and, when that is an enemy,
// damages it every speedTimeHit seconds. Anything else first on the ray (an enemy bullet, a
// pick-up) hides the beam. The ray passes through the ship and what it carries, player shots
// and the magnet ring.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Collider;
}

namespace game {

class XRaycastshoot : public eng::ComponentOf<XRaycastshoot> {
public:
    static constexpr float kReach = 9.0f;
    static constexpr float kLengthPerUnit = 102.0f;  // y scale per unit of distance
    static constexpr float kHitEffectLife = 0.04f;

    eng::Vec2 direction{0.0f, 1.0f};  // world space
    float timerSet = 0.0f;
    float speedTimeHit = 0.04f;  // tick period
    float attack = 1.0f;
    float attackLvUp = 1.0f;  // per power level above 1
    eng::ObjRef baozhaObj;
    float attackTotal = 0.0f;

    // Whether the ray passes through a collider.
    static bool passesThrough(const eng::Collider& c);

    void update() override;

private:
    void tick(eng::GameObject& enemy, float level);
};

}  // namespace game
