/*
 * Turns a projectile's contact into damage. onTriggerEnter() filters by tag and by the parent
 * chain's list of hit enemies, works out the damage T for the current power level, and takes off
 * what damageTo() allows. The explosion, the projectile's own end and the hand-over to the chain
 * follow in that order, and the middle one depends on the hit points left after the hit.
 */
#include "game/player/CharacterBulletProperty.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/player/CatapultBullet.h"
#include "game/state/G_V_C.h"

namespace game {

// Level 1 gives the plain base: base 10 and perLevel 2 make 10 at level 1 and 16 at level 4.
float CharacterBulletProperty::damageAt(float base, float perLevel, int powerLevel) {
    return base + perLevel * static_cast<float>(powerLevel - 1);
}

float CharacterBulletProperty::damageTo(std::string_view enemyStyle, BulletStyle style, bool piercing, float t,
                                        float hp) {
    if (enemyStyle == "normal") return t;
    if (enemyStyle != "obstacle") return 0.0f;
    switch (style) {
        case BulletStyle::aoe: return kAoeObstacleFactor * t;
        case BulletStyle::missile: return kMissileObstacleFactor * t;
        case BulletStyle::normal:
            if (!piercing || hp < t) return t;
            // With T = 10, an obstacle at 30 loses 5, one at 24 loses 25 and is finished, and one
            // at 8 has already taken the plain 10 above.
            return hp >= kPierceFinishFactor * t ? kPierceWearFactor * t : kPierceFinishFactor * t;
    }
    return 0.0f;
}

void CharacterBulletProperty::update() { attackTotal = damageAt(attack, attackLvUp, G_V_C::equiment1Lv); }

bool CharacterBulletProperty::isTarget(const eng::GameObject& other) const {
    const std::string& tag = other.tag();
    // An empty field is an unused slot; without the test it would match an object whose tag is
    // empty.
    return (!targetTag_One.empty() && tag == targetTag_One) || (!targetTag_Two.empty() && tag == targetTag_Two) ||
           (!targetTag_Three.empty() && tag == targetTag_Three);
}

void CharacterBulletProperty::onTriggerEnter(eng::GameObject& other) {
    if (!isTarget(other)) return;
    eng::GameObject* parent = transform().parentObject();
    CatapultBullet* chain = isCatapult && parent ? parent->getComponent<CatapultBullet>() : nullptr;
    if (chain && chain->alreadyHit(other)) return;
    UnitStateProperty* unit = other.getComponent<UnitStateProperty>();
    if (!unit) {
        eng::log::skipOnce("CharacterBulletProperty", gameObject().name(),
                           eng::str("a target tagged ", other.tag(), " has no UnitStateProperty"));
        return;
    }
    unit->IsGaoliang();
    attackTotal = damageAt(attack, attackLvUp, G_V_C::equiment1Lv);
    float t = attackTotal;
    unit->hp -= damageTo(UnitStateProperty::styleName(unit->enemyStyle), bulletStyle, isBulletHpDead, t, unit->hp);
    if (isCreatBaozha) explode(other);
    // hp is already reduced here. With T = 10, a piercing shot that leaves 25 is destroyed, and
    // one that leaves 5 flies on.
    if (isBulletDead && (!isBulletHpDead || unit->hp >= t)) eng::destroy(&gameObject());
    if (chain) chain->handOver(other, transform().position());
}

void CharacterBulletProperty::explode(const eng::GameObject& enemy) {
    if (!baozhaObj) return;
    eng::Vec2 at = transform().position();
    at.y = isJiguangBaozha ? enemy.transform().position().y : at.y + kExplosionLift;
    eng::instantiate(baozhaObj, at, 0.0f);
}

}  // namespace game
