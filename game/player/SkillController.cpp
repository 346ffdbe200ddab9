/*
 * Casts the equipped special weapon on a countdown and pays for it from the shared MP pool. Each
 * frame regenerates MP, looks up the price and caps the pool before trying a cast, so the cast
 * sees current values. The countdown moves only while the trigger is held, a weapon is equipped
 * and MP is above zero.
 */
#include "game/player/SkillController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/RigParts.h"
#include "game/state/G_V_C.h"

namespace game {

using V = G_V_C;

float SkillController::SkillConsume(int weaponId) {
    if (weaponId < 0 || weaponId > kWeaponCount) {
        eng::log::skipOnce("SkillController", "", eng::str("special weapon id ", weaponId, " is outside 0..13"));
        return 0.0f;
    }
    return kSkillCost[static_cast<size_t>(weaponId)];
}

float SkillController::speedFactor() {
    return V::skillSpeed + static_cast<float>(V::equiment3Lv) * kSpeedPerLevel;
}

// Taken before the first cast, because SetRate overwrites skillRate.
void SkillController::start() { editorRate_ = skillRate; }

void SkillController::update() {
    regenerate();
    consumeTime = SkillConsume(V::equiment2Lv);
    // Runs after regeneration, so with a maximum of 100, 99 + 2 ends at 100.
    if (V::skillTime > 0.0f) V::skillTime = std::min(V::skillTime, V::mpTotal);
    if (isGobleRate) skillRate = baseRate();
    if (!V::isShoot || V::equiment2Lv == 0 || V::skillTime <= 0.0f) return;
    timer -= eng::Time::deltaTime();
    if (timer > 0.0f) return;
    InstSkill();
    SetRate();
    // The interval restarts even when InstSkill cast nothing, for example because the price
    // exceeds the MP left.
    timer = skillRate;
}

// Without the boost the step timer keeps running, so the first 2 MP come on the first frame
// after the boost is bought.
void SkillController::regenerate() {
    timerhuifu += eng::Time::deltaTime();
    if (timerhuifu < kRecoveryPeriod || !V::isRecoveryEngine || !V::gameObjCharacter.alive()) return;
    V::skillTime += kRecoveryMp;
    timerhuifu = 0.0f;
}

void SkillController::InstSkill() {
    int id = V::equiment2Lv;
    if (id < 1 || id > kWeaponCount || consumeTime > V::skillTime) return;
    // Ids start at 1 and the list at 0; a missing template returns before any MP is taken.
    eng::GameObject* tmpl = rigEntry(skillsObj, id - 1, "SkillController.skillsObj");
    if (!tmpl) return;
    eng::GameObject* weapon = eng::instantiate(tmpl, transform().position(), 0.0f);
    if (std::find(kRidingWeapons.begin(), kRidingWeapons.end(), id) != kRidingWeapons.end())
        weapon->transform().setParent(&gameObject(), true);
    V::skillTime -= consumeTime;
}

float SkillController::baseRate() const { return isGobleRate ? V::skillRate * skillIdRate : editorRate_; }

void SkillController::SetRate() {
    float factor = speedFactor();
    if (factor <= 0.0f) {
        eng::log::fallbackOnce("SkillController", gameObject().name(),
                               eng::str("special weapon speed factor ", factor, " is not positive"),
                               "the base interval");
        skillRate = baseRate();
        return;
    }
    // A boost of 1.2 at level 5 gives a factor of 1.6, so a 2 s base becomes 1.25 s.
    skillRate = baseRate() / factor;
}

}  // namespace game
