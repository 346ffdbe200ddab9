#pragma once
// Gem banks, totals and counts stop at the largest (or smallest) int rather than wrapping round
// to a negative bank: every addition to a stored counter, a gem bank or a run's gems goes through
// these, and so does every float that becomes one of them again.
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

// Toward zero, held inside the int range: the float nearest a large int is often 2^31, one past
// the top, and a plain cast of it is undefined. NaN gives the bottom of the range.
inline int32_t truncToInt(float v) {
    constexpr float kTop = 2147483648.0f;  // 2^31, the first float above the range
    if (!(v > -kTop)) return std::numeric_limits<int32_t>::min();
    if (v >= kTop) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

}  // namespace game
