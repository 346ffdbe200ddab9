#pragma once
// The control modes that `caozuoLingmingdu` holds: the ship follows the finger's drag times 1,
// 1.5 or 2, or (mode 3) a stick steers it and the guns fire from the first touch on. A mode is
// compared exactly; any other value is no mode at all.
#include <array>
#include <cstddef>
#include <optional>

namespace game {

// On the options button's ring, in order; the ring comes round from the stick to drag x1.
inline constexpr std::array<float, 4> kControlModes = {1.0f, 1.5f, 2.0f, 3.0f};
inline constexpr float kStickMode = 3.0f;

// The place of a mode on the ring (0..3), by exact equality; nullopt for any other value.
constexpr std::optional<int> controlModeIndex(float mode) {
    for (size_t i = 0; i < kControlModes.size(); ++i)
        if (mode == kControlModes[i]) return static_cast<int>(i);
    return std::nullopt;
}

constexpr bool isControlMode(float mode) { return controlModeIndex(mode).has_value(); }

// The place after `index` on the ring.
constexpr int nextControlModeIndex(int index) { return (index + 1) % static_cast<int>(kControlModes.size()); }

}  // namespace game
