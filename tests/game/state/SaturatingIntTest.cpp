/*
 * Checks that adding gems to a bank stops at the int32_t limits instead of overflowing.
 */
#include "game/state/SaturatingInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace game {
namespace {

TEST(SaturatingInt, GemSumsHoldAtTheEndsOfTheIntRange) {
    struct Case {
        int32_t bank, gems, sum;
    };
    // INT_MAX - 100 plus 100 lands exactly on the limit; plus 100000 would pass it and is held
    // there.
    const Case cases[] = {
        {0, 1000, 1000},
        {INT_MAX - 100, 100, INT_MAX},
        {INT_MAX - 100, 100000, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {-500, 1000, 500},
    };
    for (const Case& c : cases) EXPECT_EQ(addSaturated(c.bank, c.gems), c.sum) << c.bank << " + " << c.gems;
}

}  // namespace
}  // namespace game
