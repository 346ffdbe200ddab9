/*
 * Each frame copies the power level and, for ship 21 in status 2, picks a level row, tries to buy
 * a burst and applies the row and then the phase to the slots. The Skill routine moves stuSkill
 * through the phases over time, and nwsI keeps a second burst from starting meanwhile.
 */
#include "game/player/NwsShootController.h"

#include <algorithm>

#include "game/player/RigParts.h"
#include "game/player/shootfireController.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {
constexpr const char* kWho = "NwsShootController";
}

void NwsShootController::start() {
    G_V_C::nwsSkillNum = 0;
    G_V_C::nwsI = false;
}

void NwsShootController::update() {
    numLv = G_V_C::equiment1Lv;
    if (G_V_C::characterId == kTwoFormShip) shoots_c22nws();
}

void NwsShootController::shoots_c22nws() {
    if (numLv == 0 || G_V_C::nwsStatus != 2) return;
    stu = std::clamp(numLv - 1, 0, 4);
    if (!G_V_C::nwsI) {
        if (G_V_C::nwsSkillNum >= kBurstCost) {
            G_V_C::nwsSkillNum -= kBurstCost;
            G_V_C::nwsI = true;
            startRoutine(Skill());
        } else {
            // stuSkill starts at 0, which is kBurst, so without this the guns would open in the
            // burst phase with no charge spent.
            stuSkill = kNormal;
        }
    }
    const Row& row = kRows[static_cast<size_t>(stu)];
    // The phase goes last to override the row: at level 2 the row switches slot 1 on and kBurst
    // switches it off again.
    switchByRow(row);
    switchByPhase(row);
}

// Slots in neither mask are left to the phase, such as slots 1 and 2 at level 3.
void NwsShootController::switchByRow(const Row& row) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (row.on & slot(i)) switchSlot(shootsObj, i, true, kWho);
        if (row.off & slot(i)) switchSlot(shootsObj, i, false, kWho);
    }
}

void NwsShootController::switchByPhase(const Row& row) {
    bool hasBurst = row.burstSlot >= 0;
    switch (stuSkill) {
        case kNormal:
            switchSlot(shootsObj, kNormalSlot, true, kWho);
            if (hasBurst) switchSlot(shootsObj, row.burstSlot, false, kWho);
            break;
        case kBurst:
            switchSlot(shootsObj, kNormalSlot, false, kWho);
            if (hasBurst) switchSlot(shootsObj, row.burstSlot, true, kWho);
            break;
        case kPause:
            if (hasBurst) switchSlot(shootsObj, row.burstSlot, false, kWho);
            break;
        default: break;
    }
}

eng::Routine NwsShootController::Skill() {
    stuSkill = kBurst;
    co_await eng::Wait{kBurstTime};
    stuSkill = kPause;
    co_await eng::Wait{kPauseTime};
    stuSkill = kNormal;
    G_V_C::nwsI = false;
}

void NwsShootController::remapRefs(const eng::RefRemap& remap) { remapSlots(shootsObj, remap); }

}  // namespace game
