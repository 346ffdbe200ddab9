/*
 * Casts a ray each frame, sizes the beam from the hit and runs a damage timer while the first
 * thing hit is an enemy. passesThrough() filters what can stop the ray, update() sets length and
 * timing, and tick() applies the damage and spawns the hit effect. The power level in G_V_C drives
 * damage, width and effect size.
 */
#include "game/player/XRaycastshoot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "game/state/Tags.h"

namespace game {

bool XRaycastshoot::passesThrough(const eng::Collider& c) {
    const eng::GameObject& o = c.gameObject();
    if (o.compareTag(tag::PlaneBullets) || o.compareTag(tag::Citie)) return true;
    const eng::GameObject* ship = G_V_C::gameObjCharacter.get();
    return ship && (&o == ship || o.transform().isChildOf(ship));
}

void XRaycastshoot::update() {
    float level = static_cast<float>(G_V_C::equiment1Lv);
    // Level 1 gives the plain attack; with attack 1 and attackLvUp 1, level 3 gives 1 + 1 x 2 = 3.
    attackTotal = attack + attackLvUp * (level - 1.0f);
    eng::Physics* physics = eng::Physics::current();
    auto hit = physics ? physics->raycast(transform().position(), direction, kReach, &passesThrough)
                       : std::optional<eng::RaycastHit>{};
    eng::GameObject* enemy = hit ? hit->object.get() : nullptr;
    if (!enemy || hit->tag != tag::Enemys) {
        transform().setLocalScale({0.5f * level + 0.5f, 0.0f});
        return;
    }
    transform().setLocalScale({0.5f * level + 1.0f, kLengthPerUnit * hit->distance});
    // Time counts only while an enemy is hit. With 0.016 s frames and a 0.04 s period the third
    // frame reaches 0.048 and ticks; the reset drops the surplus, so a frame ticks at most once.
    timerSet += eng::Time::deltaTime();
    if (timerSet <= speedTimeHit) return;
    timerSet = 0.0f;
    tick(*enemy, level);
}

void XRaycastshoot::tick(eng::GameObject& enemy, float level) {
    auto* unit = enemy.getComponent<UnitStateProperty>();
    if (!unit) {
        eng::log::skipOnce("XRaycastshoot", gameObject().name(),
                           eng::str("enemy '", enemy.name(), "' has no UnitStateProperty"));
        return;
    }
    unit->IsGaoliang();
    unit->hp -= attackTotal;
    if (!baozhaObj) return;
    eng::GameObject* fx =
        eng::instantiate(baozhaObj, {transform().position().x, enemy.transform().position().y}, 0.0f);
    fx->transform().setLocalScale(0.5f * level + 2.0f);
    eng::destroy(fx, kHitEffectLife);
}

}  // namespace game
