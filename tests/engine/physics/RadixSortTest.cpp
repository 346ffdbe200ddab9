// The found pairs' sort: the order of a comparison sort, equal keys kept in the order they came.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/RadixSort.h"

using namespace eng;

namespace {

struct Item {
    uint64_t key;
    uint32_t came;  // its place before the sort
    bool operator==(const Item&) const = default;
};

// How the keys of one row are drawn: `count` keys of base + a random offset below `spread`.
struct Keys {
    const char* what;
    size_t count;
    uint64_t base, spread;
};

TEST(RadixSort, GivesTheOrderOfAStableComparisonSort) {
    constexpr uint64_t kAll = std::numeric_limits<uint64_t>::max();
    const Keys rows[] = {
        {"empty", 0, 0, 1},
        {"one", 1, 5, 1},
        {"few, by the comparison sort", 40, 0, 1000},
        {"all alike", 500, 12345, 1},
        {"a few thousand narrow keys with repeats", 5000, 1000, 3000},
        {"keys in one 11-bit digit", 3000, 0, 2048},
        {"keys just past one digit", 3000, 0, 2049},
        {"high bits alike, low bits vary", 4000, 0xFFFF'FFFF'0000'0000ull, 1u << 20},
        {"the whole 64-bit range", 6000, 0, kAll},
    };
    Random random(3);
    RadixSort<Item> sorter;  // one sorter for every row: its buffers carry over between calls
    for (const Keys& row : rows) {
        std::vector<Item> items;
        for (size_t i = 0; i < row.count; ++i) {
            const uint64_t hi = random.nextU32(), lo = random.nextU32();
            const uint64_t draw = (hi << 32) | lo;
            const uint64_t offset = row.spread == kAll ? draw : draw % row.spread;
            items.push_back({row.base + offset, static_cast<uint32_t>(i)});
        }
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), [](const Item& x, const Item& y) { return x.key < y.key; });
        sorter.sort(items, [](const Item& item) { return item.key; });
        EXPECT_EQ(items, expected) << row.what;
    }
}

}  // namespace
