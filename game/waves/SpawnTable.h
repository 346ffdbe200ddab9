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
    int numEnd = 0;  // 0: num is fixed; otherwise the count is drawn from [num, numEnd)
    float s;      // seconds waited after each member
    std::span<const int> ids{};  // empty for the boss tokens: the boss routine picks the pattern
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
    {.token = "small_0", .routine = SpawnRoutine::small, .enemyID = 0, .num = 5, .s = 0.12f,
     .ids = spawn_ids::kSmall01},
    {.token = "small_1", .routine = SpawnRoutine::small, .enemyID = 1, .num = 5, .s = 0.12f,
     .ids = spawn_ids::kSmall01},
    {.token = "small_2", .routine = SpawnRoutine::small, .enemyID = 2, .num = 4, .s = 0.15f,
     .ids = spawn_ids::kSmall23},
    {.token = "small_3", .routine = SpawnRoutine::small, .enemyID = 3, .num = 4, .s = 0.15f,
     .ids = spawn_ids::kSmall23},
    {.token = "small_4", .routine = SpawnRoutine::small, .enemyID = 4, .num = 3, .s = 0.2f, .ids = spawn_ids::kSmall4},
    {.token = "small_5", .routine = SpawnRoutine::small, .enemyID = 5, .num = 3, .s = 0.18f, .ids = spawn_ids::kSmall5},
    {.token = "small_6", .routine = SpawnRoutine::small, .enemyID = 6, .num = 1, .numEnd = 3, .s = 0.25f,
     .ids = spawn_ids::kSmall6},
    {.token = "small_7", .routine = SpawnRoutine::small, .enemyID = 7, .num = 1, .numEnd = 3, .s = 0.25f,
     .ids = spawn_ids::kSmall7},
    {.token = "small_8", .routine = SpawnRoutine::small, .enemyID = 8, .num = 2, .numEnd = 5, .s = 0.15f,
     .ids = spawn_ids::kSmall8},
    {.token = "small_9", .routine = SpawnRoutine::small, .enemyID = 9, .num = 2, .numEnd = 5, .s = 0.15f,
     .ids = spawn_ids::kSmall9},
    {.token = "small_10", .routine = SpawnRoutine::small, .enemyID = 10, .num = 2, .numEnd = 4, .s = 0.2f,
     .ids = spawn_ids::kOnly0},
    {.token = "small_11", .routine = SpawnRoutine::small, .enemyID = 11, .num = 1, .numEnd = 3, .s = 0.2f,
     .ids = spawn_ids::kOnly0},
    {.token = "small_12", .routine = SpawnRoutine::small, .enemyID = 12, .num = 1, .numEnd = 3, .s = 0.3f,
     .ids = spawn_ids::kOnly0},
    {.token = "small_13", .routine = SpawnRoutine::small, .enemyID = 13, .num = 1, .numEnd = 3, .s = 0.3f,
     .ids = spawn_ids::kOnly0},
    // The range [1, 2) still costs a draw, but always gives one member.
    {.token = "small_14", .routine = SpawnRoutine::small, .enemyID = 14, .num = 1, .numEnd = 2, .s = 0.4f,
     .ids = spawn_ids::kSmall14},
    {.token = "small_15", .routine = SpawnRoutine::small, .enemyID = 15, .num = 1, .numEnd = 2, .s = 0.4f,
     .ids = spawn_ids::kOnly1},
    {.token = "small_16", .routine = SpawnRoutine::small, .enemyID = 16, .num = 1, .numEnd = 2, .s = 0.45f,
     .ids = spawn_ids::kSmall16},
    {.token = "small_17", .routine = SpawnRoutine::small, .enemyID = 17, .num = 1, .s = 1.0f,
     .ids = spawn_ids::kSmall17},
    {.token = "small_18", .routine = SpawnRoutine::small, .enemyID = 18, .num = 1, .s = 1.0f,
     .ids = spawn_ids::kSmall18},
    {.token = "small_19", .routine = SpawnRoutine::small, .enemyID = 19, .num = 1, .s = 1.0f,
     .ids = spawn_ids::kSmall19},
    {.token = "small_20", .routine = SpawnRoutine::small, .enemyID = 20, .num = 1, .s = 0.5f,
     .ids = spawn_ids::kSmall20},
    {.token = "small_21", .routine = SpawnRoutine::small, .enemyID = 21, .num = 3, .numEnd = 8, .s = 0.12f,
     .ids = spawn_ids::kOnly0},
    {.token = "small_22", .routine = SpawnRoutine::small, .enemyID = 22, .num = 2, .numEnd = 6, .s = 0.15f,
     .ids = spawn_ids::kSmall22},
    {.token = "small_23", .routine = SpawnRoutine::small, .enemyID = 23, .num = 1, .numEnd = 3, .s = 0.22f,
     .ids = spawn_ids::kSmall23b},
    {.token = "small_24", .routine = SpawnRoutine::small, .enemyID = 24, .num = 1, .s = 1.0f,
     .ids = spawn_ids::kSmall24},
    {.token = "small_25", .routine = SpawnRoutine::small, .enemyID = 25, .num = 1, .numEnd = 2, .s = 0.3f,
     .ids = spawn_ids::kOnly1},
    {.token = "small_26", .routine = SpawnRoutine::small, .enemyID = 26, .num = 1, .numEnd = 2, .s = 0.4f,
     .ids = spawn_ids::kSmall26},
    {.token = "specail_0", .routine = SpawnRoutine::specail, .enemyID = 0, .num = 1, .s = 0.8f,
     .ids = spawn_ids::kSpecail0},
    {.token = "specail_1", .routine = SpawnRoutine::specail, .enemyID = 1, .num = 1, .s = 0.8f,
     .ids = spawn_ids::kSpecail1},
    {.token = "specail_2", .routine = SpawnRoutine::specail, .enemyID = 2, .num = 2, .s = 0.45f,
     .ids = spawn_ids::kOnly0},
    {.token = "specail_3", .routine = SpawnRoutine::specail, .enemyID = 3, .num = 1, .s = 0.8f,
     .ids = spawn_ids::kOnly0},
    {.token = "specail_4", .routine = SpawnRoutine::specail, .enemyID = 4, .num = 1, .s = 0.8f,
     .ids = spawn_ids::kOnly0},
    {.token = "specail_5", .routine = SpawnRoutine::specail, .enemyID = 5, .num = 8, .s = 0.12f,
     .ids = spawn_ids::kSpecail56},
    {.token = "specail_6", .routine = SpawnRoutine::specail, .enemyID = 6, .num = 8, .s = 0.12f,
     .ids = spawn_ids::kSpecail56},
    {.token = "specail_7", .routine = SpawnRoutine::specail, .enemyID = 7, .num = 2, .numEnd = 4, .s = 0.4f,
     .ids = spawn_ids::kOnly0},
    {.token = "specail_8", .routine = SpawnRoutine::specail, .enemyID = 8, .num = 2, .numEnd = 4, .s = 0.4f,
     .ids = spawn_ids::kOnly0},
    {.token = "mid", .routine = SpawnRoutine::mid, .enemyID = 0, .num = 1, .s = 0.8f, .ids = spawn_ids::kMid},
    {.token = "boss", .routine = SpawnRoutine::boss, .enemyID = 0, .num = 1, .s = 0.8f},
    {.token = "bigboss", .routine = SpawnRoutine::boss, .enemyID = 10, .num = 1, .s = 0.8f},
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
