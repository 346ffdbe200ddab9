/*
 * Picks a layout by ship id each frame and hands its row for the current power level to
 * applySlots(). Ids without a case leave the slots alone.
 */
#include "game/player/shootfireController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/state/G_V_C.h"

namespace game {

uint32_t layoutSlotsAt(const LevelLayout& layout, int powerLevel) {
    // Level 3 gives row 2 and level 9 row 4; the clamp keeps the index inside the five rows.
    int row = std::clamp(powerLevel, 1, 5) - 1;
    return layout.levels[static_cast<size_t>(row)];
}

void remapSlots(std::vector<eng::ObjRef>& slots, const eng::RefRemap& remap) {
    for (eng::ObjRef& s : slots) s = remap(s);
}

void shootfireController::update() {
    numLv = G_V_C::equiment1Lv;
    switch (G_V_C::characterId) {
        case 0: shoots_c01(); break;
        case 17: shoots_c18(); break;
        case 18: shoots_c19(); break;
        case 20: shoots_c21(); break;
        case 21: shoots_c22(); break;
        default: break;
    }
}

void shootfireController::shoots_c22() {
    if (G_V_C::nwsStatus == 1) apply(kC22);
}

void shootfireController::apply(const LevelLayout& layout) {
    // Level 0 leaves the slots as they are; without this test the clamp would treat it as level 1.
    if (numLv == 0) return;
    applySlots(shootsObj, layout.slots, layoutSlotsAt(layout, numLv), layout.onlyOn, "shootfireController");
}

void shootfireController::remapRefs(const eng::RefRemap& remap) { remapSlots(shootsObj, remap); }

}  // namespace game
