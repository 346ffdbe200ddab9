/*
 * Looks up entries in editor lists and switches objects from a bit set; both switching functions
 * go through the one checked look-up, so a missing slot does not keep the others from being
 * switched.
 */
#include "game/player/RigParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

eng::GameObject* rigEntry(const std::vector<eng::ObjRef>& list, int index, std::string_view who) {
    eng::GameObject* o = nullptr;
    if (index >= 0 && index < static_cast<int>(list.size())) o = list[static_cast<size_t>(index)].get();
    if (!o)
        eng::log::skipOnce(who, "", eng::str("no entry ", index, " in a list of ", list.size()));
    return o;
}

void switchSlot(const std::vector<eng::ObjRef>& slots, int index, bool on, std::string_view who) {
    if (eng::GameObject* o = rigEntry(slots, index, who)) o->setActive(on);
}

void applySlots(const std::vector<eng::ObjRef>& slots, int slotCount, uint32_t on, bool onlyOn,
                std::string_view who) {
    for (int i = 0; i < slotCount; ++i) {
        bool wanted = (on & slot(i)) != 0;
        // With `on` = 0b101 and slotCount 3, slots 0 and 2 go on; slot 1 goes off, or keeps its
        // state with onlyOn.
        if (wanted || !onlyOn) switchSlot(slots, i, wanted, who);
    }
}

}  // namespace game
