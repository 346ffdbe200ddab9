#pragma once
// What each spawn token of a wave script starts: which routine, which template, how many members,
// how far apart, and the movement patterns the group draws its one pattern from.
//
// A repeated id weighs as often as it is repeated: the group takes the entry at a uniformly
// random position of its list. Tokens with no row ("small_27", "specail_9", anything unknown) do
// nothing at all; the director lets them pass like "wait".
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

enum class SpawnRoutine : uint8_t { small, specail, mid, boss };

struct SpawnRow {
    std::string_view token;
    SpawnRoutine routine;
    int enemyID;  // template index; "mid" and "boss" draw their own
    int num;      // members, or the lower end of the range when numEnd is set
    int numEnd;   // 0: num is fixed; otherwise the count is drawn from [num, numEnd)
    float s;      // seconds waited after each member
    std::span<const int> ids;  // empty for the boss tokens: the boss routine picks the pattern
};

namespace spawn_ids {
inline constexpr int kSmall01[] = {6, 7, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31};
inline constexpr int kSmall23[] = {0,  0,  0,  1,  1,  1,  1,  6,  7,  8,  9,  10, 12,
                                   13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 32, 33};
inline constexpr int kSmall4[] = {1, 1, 1, 1, 5, 6, 7, 8, 9, 10, 20, 21, 28, 29};
inline constexpr int kSmall5[] = {1, 1, 1, 1, 1, 5, 6, 7, 8, 9, 10, 20, 21, 26, 27, 28, 29, 30, 31};
inline constexpr int kSmall6[] = {1, 1, 1, 1, 7, 32, 33};
inline constexpr int kSmall7[] = {3};
inline constexpr int kSmall8[] = {1, 1, 1, 1, 1, 7, 32, 33};
inline constexpr int kSmall9[] = {0, 0, 0, 1, 1, 1, 4, 7, 9};
inline constexpr int kOnly0[] = {0};
inline constexpr int kOnly1[] = {1};
inline constexpr int kSmall14[] = {1, 1, 1, 1, 2, 2, 2, 20, 21, 26, 27, 32, 33};
inline constexpr int kSmall16[] = {0, 0, 1, 1, 9};
inline constexpr int kSmall17[] = {2, 2, 2, 11, 24, 25};
inline constexpr int kSmall18[] = {0, 0, 0, 0, 24, 25, 26, 27, 28, 29};
inline constexpr int kSmall19[] = {1, 1, 1, 2, 9, 26, 27, 32, 33};
inline constexpr int kSmall20[] = {0, 0, 0, 0, 8, 9, 10, 14, 15, 20, 21, 28, 29};
inline constexpr int kSmall22[] = {0, 0, 0, 0, 6, 7, 9, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23};
inline constexpr int kSmall23b[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 10, 11, 26, 27, 30, 31, 32, 33};
inline constexpr int kSmall24[] = {1, 2, 2};
inline constexpr int kSmall26[] = {0, 0, 0, 0, 0, 0, 9, 11, 24, 25, 26, 27, 28, 29};
inline constexpr int kSpecail0[] = {28, 29};
inline constexpr int kSpecail1[] = {38};
inline constexpr int kSpecail56[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
// The mid routine picks by position in this list for its first three templates.
inline constexpr int kMid[] = {0, 28, 29, 34};
}  // namespace spawn_ids

inline constexpr std::array<SpawnRow, 39> kSpawnTable = {{
    {"small_0", SpawnRoutine::small, 0, 5, 0, 0.12f, spawn_ids::kSmall01},
    {"small_1", SpawnRoutine::small, 1, 5, 0, 0.12f, spawn_ids::kSmall01},
    {"small_2", SpawnRoutine::small, 2, 4, 0, 0.15f, spawn_ids::kSmall23},
    {"small_3", SpawnRoutine::small, 3, 4, 0, 0.15f, spawn_ids::kSmall23},
    {"small_4", SpawnRoutine::small, 4, 3, 0, 0.2f, spawn_ids::kSmall4},
    {"small_5", SpawnRoutine::small, 5, 3, 0, 0.18f, spawn_ids::kSmall5},
    {"small_6", SpawnRoutine::small, 6, 1, 3, 0.25f, spawn_ids::kSmall6},
    {"small_7", SpawnRoutine::small, 7, 1, 3, 0.25f, spawn_ids::kSmall7},
    {"small_8", SpawnRoutine::small, 8, 2, 5, 0.15f, spawn_ids::kSmall8},
    {"small_9", SpawnRoutine::small, 9, 2, 5, 0.15f, spawn_ids::kSmall9},
    {"small_10", SpawnRoutine::small, 10, 2, 4, 0.2f, spawn_ids::kOnly0},
    {"small_11", SpawnRoutine::small, 11, 1, 3, 0.2f, spawn_ids::kOnly0},
    {"small_12", SpawnRoutine::small, 12, 1, 3, 0.3f, spawn_ids::kOnly0},
    {"small_13", SpawnRoutine::small, 13, 1, 3, 0.3f, spawn_ids::kOnly0},
    // The range [1, 2) still costs a draw, but always gives one member.
    {"small_14", SpawnRoutine::small, 14, 1, 2, 0.4f, spawn_ids::kSmall14},
    {"small_15", SpawnRoutine::small, 15, 1, 2, 0.4f, spawn_ids::kOnly1},
    {"small_16", SpawnRoutine::small, 16, 1, 2, 0.45f, spawn_ids::kSmall16},
    {"small_17", SpawnRoutine::small, 17, 1, 0, 1.0f, spawn_ids::kSmall17},
    {"small_18", SpawnRoutine::small, 18, 1, 0, 1.0f, spawn_ids::kSmall18},
    {"small_19", SpawnRoutine::small, 19, 1, 0, 1.0f, spawn_ids::kSmall19},
    {"small_20", SpawnRoutine::small, 20, 1, 0, 0.5f, spawn_ids::kSmall20},
    {"small_21", SpawnRoutine::small, 21, 3, 8, 0.12f, spawn_ids::kOnly0},
    {"small_22", SpawnRoutine::small, 22, 2, 6, 0.15f, spawn_ids::kSmall22},
    {"small_23", SpawnRoutine::small, 23, 1, 3, 0.22f, spawn_ids::kSmall23b},
    {"small_24", SpawnRoutine::small, 24, 1, 0, 1.0f, spawn_ids::kSmall24},
    {"small_25", SpawnRoutine::small, 25, 1, 2, 0.3f, spawn_ids::kOnly1},
    {"small_26", SpawnRoutine::small, 26, 1, 2, 0.4f, spawn_ids::kSmall26},
    {"specail_0", SpawnRoutine::specail, 0, 1, 0, 0.8f, spawn_ids::kSpecail0},
    {"specail_1", SpawnRoutine::specail, 1, 1, 0, 0.8f, spawn_ids::kSpecail1},
    {"specail_2", SpawnRoutine::specail, 2, 2, 0, 0.45f, spawn_ids::kOnly0},
    {"specail_3", SpawnRoutine::specail, 3, 1, 0, 0.8f, spawn_ids::kOnly0},
    {"specail_4", SpawnRoutine::specail, 4, 1, 0, 0.8f, spawn_ids::kOnly0},
    {"specail_5", SpawnRoutine::specail, 5, 8, 0, 0.12f, spawn_ids::kSpecail56},
    {"specail_6", SpawnRoutine::specail, 6, 8, 0, 0.12f, spawn_ids::kSpecail56},
    {"specail_7", SpawnRoutine::specail, 7, 2, 4, 0.4f, spawn_ids::kOnly0},
    {"specail_8", SpawnRoutine::specail, 8, 2, 4, 0.4f, spawn_ids::kOnly0},
    {"mid", SpawnRoutine::mid, 0, 1, 0, 0.8f, spawn_ids::kMid},
    {"boss", SpawnRoutine::boss, 0, 1, 0, 0.8f, {}},
    {"bigboss", SpawnRoutine::boss, 10, 1, 0, 0.8f, {}},
}};

// The row of a token, compared as a whole, case-sensitive string; none for a token with no action.
constexpr const SpawnRow* spawnRowOf(std::string_view token) {
    for (const SpawnRow& row : kSpawnTable)
        if (row.token == token) return &row;
    return nullptr;
}

// The boss patterns by boss index 0..9; the big boss (index 10) flies pattern 36 as well.
inline constexpr std::array<int, 11> kBossMovingAI = {37, 34, 37, 34, 35, 34, 35, 34, 34, 36, 36};
inline constexpr int kBigBoss = 10;
inline constexpr int kBossBagSize = 10;

}  // namespace game
