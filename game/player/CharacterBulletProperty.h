#pragma once
// The hit rule of every player projectile: on touching a target it flashes the enemy, takes
// its damage off the enemy's hit points by projectile style and enemy style, may leave an
// explosion, is destroyed or flies on, and hands a bouncing chain on to its next link.
//
// The damage is taken at the moment of contact from the power level of that moment, so a shot
// that touches an enemy before its own first update still does its full damage.
//
// Piercing (isBulletHpDead) wears a large obstacle down at half damage and finishes it in one
// blow once it is weak; the projectile flies on through any enemy its hit left below T.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/behaviours/TargetTags.h"

namespace game {

class UnitStateProperty;

enum class BulletStyle : int { normal = 0, missile = 1, aoe = 2 };

class CharacterBulletProperty : public eng::ComponentOf<CharacterBulletProperty> {
public:
    static constexpr float kAoeObstacleFactor = 0.33f;
    static constexpr float kMissileObstacleFactor = 3.0f;
    static constexpr float kPierceWearFactor = 0.5f;
    static constexpr float kPierceFinishFactor = 2.5f;
    static constexpr float kExplosionLift = 0.3f;

    BulletStyle bulletStyle = BulletStyle::normal;
    float attack = 0.0f;
    float attackLvUp = 0.0f;   // per power level above 1
    float attackTotal = 0.0f;  // the damage T
    std::string targetTag_One;
    std::string targetTag_Two;
    std::string targetTag_Three;
    bool isBulletDead = true;
    bool isBulletHpDead = false;  // piercing
    bool isCreatBaozha = true;
    eng::ObjRef baozhaObj;
    bool isJiguangBaozha = false;  // explosion at the enemy's height
    bool isCatapult = false;       // a link of the bouncing chain on the parent

    // T at a power level.
    static float damageAt(float attack, float attackLvUp, int powerLevel);
    // The hit points that a hit of T takes off an enemy of `enemyStyle` (by name) with `hp`.
    static float damageTo(std::string_view enemyStyle, BulletStyle style, bool piercing, float t, float hp);

    void update() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return targetContactTags({&targetTag_One, &targetTag_Two, &targetTag_Three}); }

private:
    bool isTarget(const eng::GameObject& other) const;
    void explode(const eng::GameObject& enemy);
};

}  // namespace game
