/*
 * Switches the gun slots of a layout to match the power level, either on every frame or only when
 * the level changes.
 */
#include "game/player/Eq1LvController.h"

#include "game/state/G_V_C.h"

namespace game {

void Eq1LvLayout::start() {
    for (int i = 0; i < layout().slots; ++i)
        if (startSlots() & slot(i)) switchSlot(gameObjFires, i, true, "Eq1LvController");
}

void Eq1LvLayout::update() {
    int level = G_V_C::equiment1Lv;
    if (everyFrame()) {
        numLv = level;
        // In this mode level 0 leaves the slots as they were.
        if (numLv == 0) return;
    } else {
        if (level == numLv) return;
        numLv = level;
    }
    applySlots(gameObjFires, layout().slots, layoutSlotsAt(layout(), numLv), layout().onlyOn, "Eq1LvController");
}

}  // namespace game
