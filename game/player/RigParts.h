#pragma once
// What the gun rig's emitters and layouts share: a checked look-up in an editor list and the
// switching of a fire point. A missing entry is an error in the templates: it is logged once for
// `who` and the step that needed it is skipped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

namespace game {

// The live object or template at index, or null (logged once) when the index lies outside the
// list or the entry is empty or gone.
eng::GameObject* rigEntry(const std::vector<eng::ObjRef>& list, int index, std::string_view who);

// Slots 0..n-1 of a layout as a bit set, and one slot.
constexpr uint32_t slotsUpTo(int last) { return last < 0 ? 0u : ((1u << (last + 1)) - 1u); }
constexpr uint32_t slot(int i) { return 1u << i; }

// Switches slots 0..slotCount-1 of `slots`: those in `on` on and, unless onlyOn, the rest off.
// Switching a fire point off ends its routines; switching it on again does not bring them back.
void applySlots(const std::vector<eng::ObjRef>& slots, int slotCount, uint32_t on, bool onlyOn,
                std::string_view who);

// Switches one slot; a missing one is logged once for `who` and skipped.
void switchSlot(const std::vector<eng::ObjRef>& slots, int index, bool on, std::string_view who);

}  // namespace game
