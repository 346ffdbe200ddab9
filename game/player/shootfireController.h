#pragma once
// The per-ship layout of ships 0, 17, 18, 20 and 21 (first form): every frame it switches the
// rig's slots by the power level, so a level change takes effect in the frame it happens. Ship
// 18 only ever switches its slots on. Ship 21's layout rests while the second form flies, so
// its slots keep their last state until the first form is back.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/player/RigParts.h"

namespace game {

struct LevelLayout {
    int slots;                       // slots the layout switches
    std::array<uint32_t, 5> levels;  // slots on at power levels 1..5
    bool onlyOn;                     // never switch a slot off
};

// The slots of a layout that are on at a power level (1..5; above 5 counts as 5).
uint32_t layoutSlotsAt(const LevelLayout& layout, int powerLevel);

class shootfireController : public eng::ComponentOf<shootfireController> {
public:
    static constexpr LevelLayout kC01 = {5, {slot(0), slot(1), slot(2), slot(3), slot(4)}, false};
    static constexpr LevelLayout kC18 = {
        8, {slotsUpTo(1), slotsUpTo(3), slotsUpTo(5), slotsUpTo(7), slotsUpTo(7)}, false};
    static constexpr LevelLayout kC19 = {
        2, {slotsUpTo(1), slotsUpTo(1), slotsUpTo(1), slotsUpTo(1), slotsUpTo(1)}, true};
    static constexpr LevelLayout kC21 = {
        3, {slotsUpTo(1), slotsUpTo(1), slotsUpTo(1), slotsUpTo(2), slotsUpTo(2)}, false};
    static constexpr uint32_t kC22Upper = slot(2) | slot(3) | slot(4);
    static constexpr LevelLayout kC22 = {5, {slot(0), slot(1), slot(2), kC22Upper, kC22Upper}, false};

    int numLv = 0;
    std::vector<eng::ObjRef> shootsObj;  // the slots

    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;

    void shoots_c01() { apply(kC01); }
    void shoots_c18() { apply(kC18); }
    void shoots_c19() { apply(kC19); }
    void shoots_c21() { apply(kC21); }
    void shoots_c22();

private:
    void apply(const LevelLayout& layout);
};

// Points a list of slots of a template tree at the copy's objects.
void remapSlots(std::vector<eng::ObjRef>& slots, const eng::RefRemap& remap);

}  // namespace game
