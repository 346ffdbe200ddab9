/*
 * Checks that a control mode is mapped to its index in the ring by exact float comparison, and
 * that stepping on from the last index leads back to the first.
 */
#include "game/state/ControlModes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

namespace game {
namespace {

TEST(ControlModes, AModeIsFoundOnlyByItsExactValueAndTheRingComesRoundFromTheStick) {
    struct Case {
        float mode;
        std::optional<int> index;
    };
    // 1.5000001f is the next float above 1.5 and has no index, so values are not rounded to the
    // nearest mode.
    const Case cases[] = {{1.0f, 0}, {1.5f, 1}, {2.0f, 2}, {3.0f, 3}, {0.0f, std::nullopt},
                          {1.5000001f, std::nullopt}, {4.0f, std::nullopt}, {-1.0f, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(controlModeIndex(c.mode), c.index) << c.mode;
    EXPECT_EQ(kControlModes[static_cast<size_t>(*controlModeIndex(kStickMode))], kStickMode);
    EXPECT_EQ(nextControlModeIndex(0), 1);
    EXPECT_EQ(nextControlModeIndex(3), 0);
}

}  // namespace
}  // namespace game
