#pragma once
// Gem banks, totals and counts stop at the largest (or smallest) int rather than wrapping round
// to a negative bank; every screen that adds to them does it through these.
#include <cstdint>
#include <limits>

namespace game {

inline int32_t clampToInt(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int32_t addSaturated(int32_t a, int32_t b) { return clampToInt(int64_t{a} + b); }
inline int32_t subSaturated(int32_t a, int32_t b) { return clampToInt(int64_t{a} - b); }

}  // namespace game
