#pragma once
// The special weapon: while the trigger is held and MP lasts, one copy of the weapon's template
// per interval, each paid with the weapon's MP price. Also regenerates MP with the recovery
// boost and keeps MP within its maximum.
//
// The interval is the base (the global one times skillIdRate with isGobleRate, else the
// template's own) divided by the speed factor at each cast. The base is kept apart from the
// current interval so that casting never shrinks the interval further and further.
//
// Sits on the ship: casts appear at its position, and the weapons that ride with the ship
// become its children.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class SkillController : public eng::ComponentOf<SkillController> {
public:
    static constexpr int kWeaponCount = 13;
    // MP price by special weapon id; id 0 (none) costs nothing and never fires.
    static constexpr std::array<float, kWeaponCount + 1> kSkillCost = {0, 8, 6, 5, 5, 3, 8, 15, 3, 7, 2, 6, 8, 4};
    // The weapons that move with the ship.
    static constexpr std::array<int, 5> kRidingWeapons = {1, 4, 7, 11, 12};
    static constexpr float kRecoveryPeriod = 1.0f;  // seconds per regeneration step
    static constexpr float kRecoveryMp = 2.0f;
    static constexpr float kSpeedPerLevel = 0.08f;

    float skillRate = 2.0f;  // current interval between casts
    float consumeTime = 0.0f;  // MP price of the current weapon
    float skillIdRate = 1.0f;  // factor on the global base interval
    bool isGobleRate = false;
    std::vector<eng::ObjRef> skillsObj;  // weapon templates; weapon n uses entry n - 1
    float timer = 0.0f;  // seconds to the next cast attempt
    float timerhuifu = 0.0f;  // seconds since the last regeneration step

    // The price of a weapon id; an id outside 0..13 is logged once and costs nothing.
    static float SkillConsume(int weaponId);
    // The divisor of the interval: the speed boost plus the weapon-speed level.
    static float speedFactor();

    void start() override;
    void update() override;

    void InstSkill();
    void SetRate();

private:
    void regenerate();
    float baseRate() const;

    float editorRate_ = 2.0f;  // the interval it started with, the base without isGobleRate
};

}  // namespace game
