#pragma once
// A damage area of the special weapons and bombs: every attackSpeed seconds it hurts the enemies
// inside it and erases the enemy bullets inside it.
//
// The lists hold exactly the objects in contact: an object joins at the contact's begin and
// leaves at its end, which the physics also reports when the other side is destroyed or switched
// off, so no enemy or bullet is ever counted twice or after it has gone. When the area itself
// is switched off (a blinking laser), the physics tells only the other side, so the area lets
// go of its lists then; switched on again it is told of every contact afresh.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/behaviours/TargetTags.h"

namespace game {

enum class SkillStyle : int { normal = 0, missile = 1, aoe = 2 };

class CharacterSkillProperty : public eng::ComponentOf<CharacterSkillProperty> {
public:
    static constexpr float kMissileObstacleFactor = 3.0f;
    static constexpr float kAoeObstacleFactor = 0.5f;
    static constexpr float kShakeTime = 1.0f;
    static constexpr float kShakeStrength = 0.003f;
    static constexpr int kChargeShip = 21;
    static constexpr int kChargeLevel = 3;
    static constexpr int kChargeForm = 2;

    SkillStyle skillStyle = SkillStyle::normal;
    float attack = 0.0f;       // damage per tick
    float attackSpeed = 0.5f;  // seconds between ticks
    float timer = 0.0f;        // since the last tick
    bool isShake = false;
    std::string targetTag_One;
    std::string targetTag_Two;
    std::string targetTag_Three;
    bool isCreatBaozha = false;
    eng::ObjRef baozha;  // hit effect
    std::vector<eng::ObjRef> damageZu;   // enemies inside
    std::vector<eng::ObjRef> damageZu1;  // enemy bullets inside

    // The hit points a tick of `attack` takes off an enemy of `enemyStyle` (by name).
    static float damageTo(std::string_view enemyStyle, SkillStyle style, float attack);

    void start() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(eng::GameObject& other) override;
    eng::ContactTags contactTags() const override { return targetContactTags({&targetTag_One, &targetTag_Two, &targetTag_Three}); }
    void onTriggerExit(eng::GameObject& other) override;

    void DamageList();
    void DamageList1();

private:
    bool isTracked(const eng::GameObject& other) const;
    std::vector<eng::ObjRef>* listFor(const eng::GameObject& other);
    void hitEffect(const eng::GameObject& at);
};

}  // namespace game
