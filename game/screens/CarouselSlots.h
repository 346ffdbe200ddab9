#pragma once
// The hangar carousel's slots: each ship has a fixed place, numbered 4 to 24, and the scrollbar's
// value (0 to 1) falls in exactly one slot. With n the carousel length, slot k rests at k / (n - 2)
// and takes the values above k / (n - 1) up to and including (k + 1) / (n - 1); slot 4 also takes
// everything below, slot 24 everything above (and a value that is not a number). Every slot's
// resting place lies inside its own range, so a carousel resting on a slot selects it again.
// All of it in single precision: the boundaries are compared as the scrollbar holds its value.
#include <array>

namespace game::carousel {

inline constexpr int kFirstSlot = 4;
inline constexpr int kLastSlot = 24;

// The ship id shown in each slot, slot 4 first. Ship 19 has no slot.
inline constexpr std::array<int, kLastSlot - kFirstSlot + 1> kSlotShips = {
    17, 20, 16, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 21};

constexpr int slotFor(float value, float n) {
    for (int K = kFirstSlot + 1; K <= kLastSlot; ++K)
        if (value <= static_cast<float>(K) / (n - 1.0f)) return K - 1;
    return kLastSlot;
}

constexpr float slotPosition(int slot, float n) { return static_cast<float>(slot) / (n - 2.0f); }

constexpr int shipInSlot(int slot) {
    return slot >= kFirstSlot && slot <= kLastSlot ? kSlotShips[static_cast<size_t>(slot - kFirstSlot)] : -1;
}

// The slot that shows a ship, or -1 for an id without one.
constexpr int slotOfShip(int shipId) {
    for (size_t i = 0; i < kSlotShips.size(); ++i)
        if (kSlotShips[i] == shipId) return static_cast<int>(i) + kFirstSlot;
    return -1;
}

}  // namespace game::carousel
