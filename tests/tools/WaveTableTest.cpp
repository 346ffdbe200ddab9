// Checks the committed wave table against every rule and figure of the wave design. The table is
// generated once by tools/gen_waves.cpp; this test reads only the table, so it also guards against
// hand edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/waves/WaveTable.h"

namespace game {
// Failures name the tokens rather than their bytes.
void PrintTo(WaveToken t, std::ostream* os) { *os << tokenName(t); }
}  // namespace game

namespace {

using game::WaveScript;
using game::WaveToken;
using T = game::WaveToken;

constexpr int kSame = -1;  // the twin w + 50 holds the same script

// One row describes a wave and its twin together. The pools list which tokens the five variants
// use between them, while the arrays hold one number per variant.
struct WaveRow {
    int wave;
    std::vector<int> small;    // N of the "small_N" tokens of the wave's pool
    std::vector<int> special;  // N of the "specail_N" tokens
    // Number of "mid" tokens in each variant. The twin shares these counts except for wave 52,
    // whose change list removes "mid".
    std::array<int, 5> mid;
    std::array<int, 5> enemies;
    // Wave 5, for example, holds 14 and then four times kSame: only variant 0 of wave 55 differs,
    // with 14 enemies in place of 13.
    std::array<int, 5> twinEnemies;         // kSame where the twin is the same script
    std::vector<std::string> twinChange;  // "-token" leaves the twin's pool, "+token" joins it
};

// Waves 0..49 and, in the last two columns, their twins 50..99.
const std::vector<WaveRow> kRows = {
    {0, {0, 1, 2, 3, 4, 5, 6, 8}, {1}, {0, 0, 0, 0, 0}, {14, 13, 16, 12, 16}, {24, 24, 26, 23, 25}, {}},
    {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 19}, {1}, {0, 0, 0, 0, 0}, {12, 15, 15, 16, 15}, {25, 26, 26, 26, 26}, {"-small_18", "-small_19"}},
    {2, {0, 1, 2, 3, 6, 8, 9, 10, 11, 12, 13, 14, 19}, {1}, {1, 1, 1, 1, 1}, {15, 15, 14, 16, 16}, {25, 25, 26, 24, 25}, {"-small_19", "-specail_1", "-mid", "+small_7"}},
    {3, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}, {}, {0, 0, 0, 0, 0}, {17, 17, 17, 17, 17}, {26, 26, 26, 26, 26}, {}},
    {4, {0, 1, 2, 3, 8, 9, 10, 11, 12}, {1}, {0, 0, 0, 0, 0}, {22, 22, 21, 24, 20}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {5, {}, {0, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {13, 12, 13, 11, 13}, {14, kSame, kSame, kSame, kSame}, {"+specail_1"}},
    {6, {0, 1, 2, 3, 4, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17, 19}, {1}, {0, 0, 0, 0, 0}, {19, 19, 16, 17, 21}, {25, 26, 21, 24, 25}, {"-small_19"}},
    {7, {0, 3, 4, 5, 6, 7, 9, 10, 11, 12, 16, 17}, {}, {0, 0, 0, 0, 0}, {19, 18, 20, 19, 22}, {27, 24, 25, 24, 27}, {"+specail_1"}},
    {8, {7, 10, 11, 12, 13, 14, 15}, {7, 8}, {0, 0, 0, 0, 0}, {16, 19, 21, 22, 21}, {19, 22, 24, 26, 24}, {"+specail_1"}},
    {9, {0, 1, 13, 14, 15, 16, 17}, {0, 1, 7, 8}, {1, 1, 1, 1, 1}, {18, 15, 17, 19, 18}, {22, 19, 21, 23, 23}, {}},
    {10, {0}, {0, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {18, 20, 18, 13, 21}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {11, {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 17, 18}, {1}, {0, 0, 0, 0, 0}, {23, 18, 21, 22, 22}, {27, 23, 26, 27, 27}, {"-specail_1"}},
    {12, {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14, 17, 18, 19}, {1, 7, 8}, {0, 0, 0, 0, 0}, {20, 20, 20, 20, 21}, {26, 25, 26, 26, 27}, {"-specail_1"}},
    {13, {3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}, {0, 1, 5, 6, 7, 8}, {2, 2, 2, 2, 2}, {22, 18, 16, 19, 18}, {25, 23, 21, 23, 23}, {"-specail_1"}},
    {14, {0, 1, 2, 9, 18, 19}, {0, 1, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {23, 20, 20, 17, 20}, {25, kSame, kSame, 16, kSame}, {}},
    {15, {2, 10, 11, 12, 13, 14, 15, 20}, {1}, {3, 3, 3, 2, 3}, {21, 21, 20, 20, 21}, {27, 27, 26, 26, 26}, {"-specail_1"}},
    {16, {7, 12, 13, 15, 20, 21}, {0, 1, 7, 8}, {0, 0, 0, 0, 0}, {25, 15, 19, 25, 18}, {26, 17, 21, 27, 19}, {"-specail_1"}},
    {17, {15, 17, 18, 19, 20, 21, 22}, {1}, {1, 1, 1, 1, 1}, {20, 21, 18, 19, 19}, {27, 27, 25, 26, 26}, {"-specail_1"}},
    {18, {0, 1, 2, 3, 4, 5, 8, 9, 11, 22}, {1, 5}, {0, 0, 0, 0, 0}, {25, 25, 26, 25, 25}, {27, 27, 27, 27, 27}, {"-specail_1"}},
    {19, {3, 7, 9, 14, 17, 18, 19, 20, 21}, {0, 1}, {0, 0, 0, 0, 0}, {25, 24, 25, 26, 26}, {kSame, kSame, kSame, 25, kSame}, {"-specail_1"}},
    {20, {0, 10}, {0, 1, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {20, 17, 14, 20, 27}, {kSame, kSame, kSame, kSame, 27}, {}},
    {21, {10, 11, 12, 13, 14, 18, 19, 21}, {}, {0, 0, 0, 0, 0}, {23, 22, 23, 23, 23}, {27, 26, 27, 27, 27}, {}},
    {22, {0, 7, 9, 15, 16, 17, 18, 19, 20, 21, 22, 23}, {1}, {0, 0, 0, 0, 0}, {21, 20, 22, 20, 21}, {24, 23, 24, 23, 24}, {"-specail_1"}},
    {23, {2, 3, 4, 6, 9, 12, 20, 22, 23, 24}, {}, {0, 0, 0, 0, 0}, {19, 20, 15, 20, 16}, {20, 21, 16, 21, 17}, {}},
    {24, {12, 13}, {1, 7, 8}, {1, 1, 1, 1, 1}, {23, 22, 22, 22, 22}, {25, 24, 24, 23, 24}, {"-specail_1"}},
    {25, {0, 11}, {0, 1, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {27, 19, 27, 12, 21}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {26, {9, 12, 13, 14, 15, 17, 19, 20}, {1, 2}, {2, 2, 2, 2, 2}, {23, 22, 23, 22, 21}, {27, 26, 27, 25, 25}, {"-specail_1"}},
    {27, {0, 2, 3, 4, 5, 6, 8, 10, 15}, {2, 3, 4}, {0, 0, 0, 0, 0}, {24, 24, 19, 24, 20}, {27, 27, 22, 27, 23}, {}},
    {28, {13, 16, 20, 21, 22, 23, 24}, {1, 2, 4}, {0, 0, 0, 0, 0}, {21, 25, 16, 25, 27}, {kSame, kSame, 15, kSame, kSame}, {"-specail_1"}},
    {29, {0, 1}, {0, 5, 7, 8}, {2, 2, 2, 2, 2}, {17, 16, 17, 18, 18}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {30, {6, 7, 8, 9, 14, 19, 20, 25}, {}, {0, 0, 0, 0, 0}, {16, 20, 15, 18, 17}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {31, {10, 11, 12, 26}, {2, 7, 8, 9}, {0, 0, 0, 0, 0}, {21, 23, 23, 22, 25}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {32, {2, 3, 9, 12, 13, 20, 24, 25, 26}, {1}, {0, 0, 0, 0, 0}, {18, 19, 20, 21, 20}, {kSame, kSame, 19, kSame, kSame}, {"-specail_1"}},
    {33, {0, 1, 2, 3, 10, 24}, {5}, {0, 0, 0, 0, 0}, {14, 16, 15, 12, 16}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {34, {0, 1, 9, 17, 18, 19, 23, 26, 27}, {1}, {1, 1, 1, 1, 1}, {18, 14, 14, 15, 16}, {kSame, kSame, kSame, 14, kSame}, {"-specail_1"}},
    {35, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {27, 27, 18, 7, 27}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {36, {6, 9, 10, 11, 12, 13, 14}, {1, 7, 8}, {0, 0, 0, 0, 0}, {23, 25, 24, 23, 24}, {kSame, kSame, kSame, 22, kSame}, {"-specail_1"}},
    {37, {15, 16, 17, 18, 19, 23}, {2, 3}, {0, 0, 0, 0, 0}, {27, 27, 27, 27, 27}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {38, {18, 19, 24, 25, 26}, {1}, {0, 0, 0, 0, 0}, {15, 15, 10, 19, 19}, {14, kSame, kSame, kSame, kSame}, {"-specail_1"}},
    {39, {9, 21, 22}, {1, 3, 7, 8}, {0, 0, 0, 0, 0}, {25, 24, 24, 22, 25}, {kSame, kSame, kSame, kSame, 24}, {"-specail_1"}},
    {40, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0}, {27, 27, 18, 8, 27}, {kSame, kSame, kSame, 7, kSame}, {}},
    {41, {3, 4, 5, 6, 8}, {1, 3, 4, 7, 8}, {4, 4, 4, 4, 4}, {16, 25, 22, 16, 19}, {kSame, kSame, kSame, kSame, 18}, {"-specail_1"}},
    {42, {18, 19, 24, 25, 26}, {7, 8}, {0, 0, 0, 0, 0}, {20, 20, 25, 24, 26}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {43, {2, 3, 4, 5, 6, 7, 8, 9, 22}, {2, 3, 4, 5}, {1, 1, 1, 1, 1}, {27, 26, 26, 26, 25}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {44, {21, 26}, {}, {0, 0, 0, 0, 0}, {25, 25, 25, 25, 25}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {45, {}, {5, 6, 7, 8}, {0, 0, 0, 0, 0}, {27, 27, 27, 27, 27}, {kSame, kSame, kSame, kSame, kSame}, {}},
    {46, {7, 8, 10, 11, 14, 15, 21}, {1}, {2, 2, 2, 2, 2}, {19, 19, 18, 18, 18}, {kSame, kSame, 17, kSame, kSame}, {"-specail_1"}},
    {47, {2, 3, 9, 15, 17, 18, 19, 22, 23, 25}, {1}, {0, 0, 0, 0, 0}, {15, 16, 16, 17, 21}, {kSame, kSame, kSame, 16, kSame}, {"-specail_1"}},
    {48, {6, 12, 13, 14, 24, 25, 26}, {1, 5}, {2, 2, 2, 2, 2}, {23, 21, 18, 16, 14}, {kSame, kSame, kSame, 15, kSame}, {"-specail_1"}},
    {49, {0, 21}, {0, 1, 4, 7, 8}, {0, 0, 0, 0, 0}, {22, 22, 22, 23, 22}, {kSame, kSame, kSame, 22, kSame}, {}},
};

// Figures for five waves in a row, taken over their 25 scripts. In the first block the enemy
// counts add up to 414, and 414 / 25 = 16.56 gives the "16.6" below.
struct Block {
    int firstWave;
    int enemyLevel;  // at difficulty 0
    WaveToken boss;  // ends the block's last wave
    // The means are text because they are compared with the output of fixed(), which checks the
    // rounded figure and avoids comparing doubles for equality.
    const char* meanEnemies;
    // The lowest and highest number of enemies in a single script of the block.
    int fewest, most;
    const char* meanSmall;
    const char* meanSpecial;
};

const std::vector<Block> kBlocks = {
    {0, 1, T::boss, "16.6", 12, 24, "15.5", "0.6"},
    {5, 2, T::boss, "17.5", 11, 22, "13.2", "3.9"},
    {10, 3, T::boss, "19.6", 13, 23, "13.7", "5.3"},
    {15, 4, T::boss, "22.2", 15, 26, "19.8", "1.4"},
    {20, 5, T::boss, "20.7", 14, 27, "16.3", "4.0"},
    {25, 6, T::boss, "21.1", 12, 27, "9.8", "10.4"},
    {30, 7, T::boss, "17.9", 12, 25, "15.9", "1.6"},
    {35, 8, T::boss, "22.3", 7, 27, "13.0", "9.1"},
    {40, 9, T::boss, "23.0", 8, 27, "11.4", "10.4"},
    {45, 10, T::bigboss, "20.6", 14, 27, "10.6", "8.8"},
    {50, 11, T::boss, "24.6", 20, 26, "24.1", "0.3"},
    {55, 12, T::boss, "21.4", 11, 27, "16.9", "4.0"},
    {60, 13, T::boss, "22.6", 13, 27, "16.6", "5.4"},
    {65, 14, T::boss, "25.3", 17, 27, "23.4", "1.0"},
    {70, 15, T::boss, "22.6", 14, 27, "18.3", "3.9"},
    {75, 16, T::boss, "22.4", 12, 27, "10.6", "10.8"},
    {80, 17, T::boss, "17.8", 12, 25, "15.9", "1.6"},
    {85, 18, T::boss, "22.2", 7, 27, "13.0", "9.0"},
    {90, 19, T::boss, "22.9", 7, 27, "11.4", "10.4"},
    {95, 20, T::bigboss, "20.4", 14, 27, "10.6", "8.6"},
};

// A script written out in full, by name. The views point at string literals, which outlive every
// test.
struct GivenScript {
    int wave, variant;
    std::array<std::string_view, 30> tokens;
};

const std::vector<GivenScript> kGiven = {
    {0, 0, {
        "wait", "small_0", "small_1", "wait", "small_0", "wait", "specail_1", "wait", "wait", "small_0",
        "wait", "small_2", "wait", "small_2", "wait", "small_2", "wait", "small_0", "wait", "small_3",
        "wait", "small_0", "wait", "small_2", "wait", "small_3", "wait", "small_3", "wait", "set"
    }},
    {0, 1, {
        "wait", "small_2", "wait", "small_2", "small_1", "wait", "wait", "specail_1", "wait", "wait",
        "small_2", "wait", "small_0", "wait", "small_2", "wait", "wait", "small_3", "wait", "wait",
        "small_2", "wait", "small_3", "wait", "small_3", "wait", "small_3", "small_6", "wait", "set"
    }},
    {0, 2, {
        "wait", "small_0", "small_2", "wait", "small_0", "small_1", "small_2", "wait", "small_0",
        "small_2", "wait", "small_1", "wait", "specail_1", "wait", "wait", "wait", "small_1", "small_5",
        "small_4", "wait", "small_0", "wait", "wait", "small_5", "small_4", "wait", "small_2", "wait",
        "set"
    }},
    {0, 3, {
        "wait", "small_0", "wait", "small_1", "wait", "wait", "specail_1", "wait", "wait", "wait",
        "small_0", "small_2", "wait", "wait", "wait", "wait", "small_2", "small_3", "wait", "small_4",
        "wait", "small_3", "small_4", "wait", "small_6", "wait", "small_5", "wait", "wait", "set"
    }},
    {0, 4, {
        "wait", "small_0", "small_8", "small_1", "small_0", "wait", "specail_1", "wait", "wait", "wait",
        "small_1", "small_0", "small_1", "small_8", "small_8", "wait", "small_2", "wait", "wait",
        "small_8", "wait", "wait", "small_8", "small_2", "wait", "small_8", "small_3", "wait", "wait",
        "set"
    }},
    {4, 1, {
        "wait", "small_0", "small_1", "small_2", "small_2", "wait", "small_0", "small_1", "small_2",
        "small_2", "wait", "small_0", "small_1", "small_2", "small_3", "wait", "small_0", "small_1",
        "small_2", "small_3", "wait", "small_0", "small_1", "small_2", "small_2", "small_1", "wait",
        "boss", "wait", "set"
    }},
    {15, 0, {
        "wait", "small_20", "wait", "small_20", "small_12", "mid", "wait", "small_20", "small_2",
        "small_2", "small_20", "wait", "small_20", "mid", "small_12", "small_20", "wait", "small_2",
        "small_20", "small_12", "wait", "small_20", "wait", "small_20", "mid", "small_12", "small_20",
        "small_20", "wait", "set"
    }},
    {18, 0, {
        "wait", "small_0", "specail_1", "small_11", "wait", "small_0", "small_0", "small_22",
        "small_22", "small_11", "small_1", "small_22", "small_22", "small_22", "small_22", "small_11",
        "small_1", "small_0", "small_1", "small_0", "small_11", "wait", "small_1", "small_0",
        "small_11", "small_0", "small_1", "small_22", "wait", "set"
    }},
    {68, 0, {
        "wait", "small_0", "small_22", "small_11", "small_0", "small_0", "small_0", "small_22",
        "small_22", "small_11", "small_1", "small_22", "small_22", "small_22", "small_22", "small_11",
        "small_1", "small_0", "small_1", "small_0", "small_11", "small_0", "small_1", "small_0",
        "small_11", "small_0", "small_1", "small_22", "wait", "set"
    }},
    {35, 3, {
        "wait", "wait", "specail_0", "wait", "wait", "wait", "specail_0", "wait", "wait", "wait",
        "specail_0", "wait", "wait", "wait", "specail_0", "wait", "wait", "wait", "wait", "wait",
        "specail_0", "wait", "wait", "wait", "specail_0", "specail_0", "wait", "wait", "wait", "set"
    }},
    {45, 0, {
        "wait", "specail_5", "specail_5", "specail_7", "specail_5", "specail_5", "specail_6",
        "specail_5", "specail_5", "specail_6", "specail_5", "specail_5", "specail_7", "specail_5",
        "specail_5", "specail_6", "specail_8", "specail_5", "specail_5", "specail_6", "specail_6",
        "specail_7", "specail_5", "specail_5", "specail_5", "specail_6", "specail_8", "specail_6",
        "wait", "set"
    }},
    {49, 0, {
        "wait", "specail_0", "small_21", "small_0", "small_21", "specail_7", "small_21", "specail_0",
        "small_21", "specail_7", "small_21", "specail_1", "small_21", "wait", "wait", "boss",
        "specail_4", "specail_4", "specail_4", "specail_4", "specail_4", "specail_4", "specail_4",
        "specail_4", "wait", "wait", "wait", "bigboss", "wait", "set"
    }},
};

// ---------------------------------------------------------------- reading the table
const WaveScript& script(int w, int v) { return content::waveTable()[size_t(w * 5 + v)]; }

int id(WaveToken t) { return static_cast<int>(t); }
// The range checks here and in isSpecial rely on the enum listing each group's tokens in one
// unbroken run. A token inserted inside a run would be counted as part of that group.
bool isSmall(WaveToken t) { return t >= T::small_0 && t <= T::small_27; }
bool isSpecial(WaveToken t) { return t >= T::specail_0 && t <= T::specail_9; }
// Everything but the two control tokens counts, so "mid", the bosses and the silent tokens
// "small_27" and "specail_9" are enemies in all the figures of this test.
bool isEnemy(WaveToken t) { return t != T::wait && t != T::set; }
// True for waves 4, 9, 14 and so on up to 99, the last wave of each block of five.
bool isBossWave(int w) { return w % 5 == 4; }

// Turns a name from the expected data back into its token. A misspelt name marks the test as
// failed, and the returned wait merely lets the caller carry on.
WaveToken tokenNamed(std::string_view name) {
    for (int t = 0; t < game::kWaveTokenCount; ++t)
        if (game::kWaveTokenNames[size_t(t)] == name) return WaveToken(t);
    ADD_FAILURE() << "no token " << name;
    return T::wait;
}
// Counts on from the first token of the group, so n has to stay within the group: 0 to 27 here and
// 0 to 9 for special().
WaveToken small(int n) { return WaveToken(id(T::small_0) + n); }
WaveToken special(int n) { return WaveToken(id(T::specail_0) + n); }

int countIf(const WaveScript& s, auto pred) { return int(std::count_if(s.begin(), s.end(), pred)); }
int enemies(const WaveScript& s) { return countIf(s, isEnemy); }
int occurrences(const WaveScript& s, WaveToken t) { return int(std::count(s.begin(), s.end(), t)); }
// The index of the first enemy, or 30 if the script has none.
int firstEnemy(const WaveScript& s) { return int(std::find_if(s.begin(), s.end(), isEnemy) - s.begin()); }
// The distinct enemies of one script. wait and set are left out, so the result can be compared
// with a pool.
std::set<WaveToken> used(const WaveScript& s) {
    std::set<WaveToken> out;
    for (WaveToken t : s)
        if (isEnemy(t)) out.insert(t);
    return out;
}
std::set<WaveToken> usedByWave(int w) {
    std::set<WaveToken> out;
    // merge moves over the tokens that are not yet in out; duplicates stay behind in the temporary
    // set and vanish with it.
    for (int v = 0; v < 5; ++v) out.merge(used(script(w, v)));
    return out;
}

// Finds the row by position, not by its wave field, so kRows must stay sorted without gaps. Waves
// 2 and 52 both give row 2.
const WaveRow& rowOf(int w) { return kRows[size_t(w % 50)]; }
int expectedEnemies(int w, int v) {
    const WaveRow& r = rowOf(w);
    // A twin takes the second column unless it says kSame, in which case the first column holds
    // for both. Wave 55 expects 14 for variant 0 but 12, from wave 5, for variant 1.
    return w < 50 || r.twinEnemies[size_t(v)] == kSame ? r.enemies[size_t(v)] : r.twinEnemies[size_t(v)];
}
bool twinIsSame(int w, int v) { return rowOf(w).twinEnemies[size_t(v)] == kSame; }

// The pool that the design gives a wave: its groups, "mid" where it has any, its boss tokens.
std::set<WaveToken> expectedPool(int w) {
    const WaveRow& r = rowOf(w);
    std::set<WaveToken> pool;
    for (int n : r.small) pool.insert(small(n));
    for (int n : r.special) pool.insert(special(n));
    // The pool belongs to the whole wave, so a single variant with a mid boss is enough.
    if (std::any_of(r.mid.begin(), r.mid.end(), [](int m) { return m > 0; })) pool.insert(T::mid);
    // Waves 49 and 99 get "bigboss" here and the ordinary "boss" from the next statement, since
    // their scripts hold both.
    if (isBossWave(w)) pool.insert(w % 50 == 49 ? T::bigboss : T::boss);
    if (w % 50 == 49) pool.insert(T::boss);
    // The changes are applied last, on top of the finished pool of the first wave. Row 2 has 15
    // tokens with "mid"; its twin loses three and gains "small_7", which leaves 13.
    if (w >= 50)
        for (const std::string& change : r.twinChange) {
            // Drops the leading sign, which the next line reads to choose between removing and
            // adding.
            WaveToken t = tokenNamed(std::string_view(change).substr(1));
            if (change[0] == '-') pool.erase(t);
            else pool.insert(t);
        }
    return pool;
}

// Rounds to the given number of decimals, as in fixed(16.56, 1) giving "16.6". Output longer than
// the buffer would be cut off, which the small averages used here don't come near.
std::string fixed(double x, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return buf;
}

std::string where(int w, int v) { return "wave " + std::to_string(w) + " variant " + std::to_string(v); }

// ---------------------------------------------------------------- the script format
TEST(WaveTable, HoldsFiveHundredScriptsOfThirtyKnownTokens) {
    // One hundred waves of five variants. This is an ASSERT because the loop below has little
    // meaning on a table of the wrong size.
    ASSERT_EQ(content::waveTable().size(), 500u);
    for (const WaveScript& s : content::waveTable())
        for (WaveToken t : s) ASSERT_LT(id(t), game::kWaveTokenCount);
}

TEST(WaveTable, EveryScriptOpensWithWaitAndClosesWithWaitSet) {
    for (int w = 0; w < 100; ++w)
        for (int v = 0; v < 5; ++v) {
            const WaveScript& s = script(w, v);
            EXPECT_EQ(s[0], T::wait) << where(w, v);
            EXPECT_EQ(s[28], T::wait) << where(w, v);
            EXPECT_EQ(s[29], T::set) << where(w, v);
            // Together with the check on element 29 this rules out a set anywhere earlier in the
            // script.
            EXPECT_EQ(occurrences(s, T::set), 1) << where(w, v);
        }
}

TEST(WaveTable, FirstEnemyComesAtElementOneTwoOrThree) {
    std::map<int, int> at;
    // c numbers the scripts from 0 to 499, so c / 5 is the wave and c % 5 the variant.
    for (int c = 0; c < 500; ++c) at[firstEnemy(script(c / 5, c % 5))]++;
    // Comparing whole maps also catches a position outside 1 to 3, which would add a key. The
    // three counts add up to 500.
    EXPECT_EQ(at, (std::map<int, int>{{1, 386}, {2, 101}, {3, 13}}));
}

TEST(WaveTable, ScriptsHoldSevenToTwentySevenEnemiesAndPauseAtMostFiveIntervals) {
    int full = 0;
    for (int w = 0; w < 100; ++w)
        for (int v = 0; v < 5; ++v) {
            const WaveScript& s = script(w, v);
            int n = enemies(s);
            EXPECT_GE(n, 7) << where(w, v);
            EXPECT_LE(n, 27) << where(w, v);
            if (n == 27) {
                // Elements 0, 28 and 29 are fixed, which leaves 27 places. A script with 27
                // enemies must therefore have no pause between its opening and closing wait.
                ++full;
                EXPECT_TRUE(std::all_of(s.begin() + 1, s.begin() + 28, isEnemy)) << where(w, v);
            }
            int run = 0, longest = 0;
            // Counts waits in a row and starts over at any other token. The opening wait is
            // skipped but the closing one is included. In wave 35 variant 3 the longest run covers
            // elements 15 to 19, exactly the five allowed.
            for (int i = 1; i <= 28; ++i) longest = std::max(longest, run = s[size_t(i)] == T::wait ? run + 1 : 0);
            EXPECT_LE(longest, 5) << where(w, v);
        }
    EXPECT_EQ(full, 67);
}

TEST(WaveTable, EveryFifthWaveEndsWithItsBossThenWaitSet) {
    // The boss waves in which all five variants pause just before the final boss. In the other
    // boss waves at least one variant has an enemy at element 26.
    const std::set<int> waitAt26 = {4, 9, 19, 34, 39, 44, 49, 54, 69, 84, 89, 94, 99};
    int wait26 = 0;
    for (int w = 0; w < 100; ++w) {
        int waitsHere = 0;
        for (int v = 0; v < 5; ++v) {
            const WaveScript& s = script(w, v);
            bool big = w % 50 == 49;
            if (isBossWave(w)) {
                EXPECT_EQ(s[27], big ? T::bigboss : T::boss) << where(w, v);
            }
            if (big) {
                EXPECT_EQ(s[15], T::boss) << where(w, v);
            }
            // On most boss waves the single "boss" is the one at element 27. On waves 49 and 99
            // that place belongs to "bigboss", and the single "boss" is the one at element 15.
            EXPECT_EQ(occurrences(s, T::boss), isBossWave(w) ? 1 : 0) << where(w, v);
            EXPECT_EQ(occurrences(s, T::bigboss), big ? 1 : 0) << where(w, v);
            if (isBossWave(w)) waitsHere += s[26] == T::wait;
        }
        if (!isBossWave(w)) continue;
        wait26 += waitsHere;
        EXPECT_EQ(waitsHere == 5, waitAt26.count(w) == 1) << "wave " << w;
    }
    // The thirteen waves listed above account for 65 of these; the remaining 18 are spread over
    // the other seven boss waves.
    EXPECT_EQ(wait26, 83);
}

TEST(WaveTable, MidBossesMatchTheirWaveAndComeBeforeTheBoss) {
    int wavesWithMid = 0;
    for (int w = 0; w < 100; ++w) {
        bool any = false;
        for (int v = 0; v < 5; ++v) {
            const WaveScript& s = script(w, v);
            // The mid column describes wave 2 and is shared with its twin, but wave 52 has its mid
            // bosses replaced by small groups, so it is the one exception.
            int expected = w == 52 ? 0 : rowOf(w).mid[size_t(v)];
            EXPECT_EQ(occurrences(s, T::mid), expected) << where(w, v);
            any |= expected > 0;
            for (int i = 0; i < 30; ++i)
                if (s[size_t(i)] == T::mid) {
                    EXPECT_GE(i, 1) << where(w, v);
                    // Element 27 belongs to the boss on a boss wave, which leaves 26 as the last
                    // place for a mid boss there.
                    EXPECT_LE(i, isBossWave(w) ? 26 : 27) << where(w, v);
                }
        }
        wavesWithMid += any;
    }
    // Thirteen rows have mid bosses, which makes 26 waves with their twins, less wave 52.
    EXPECT_EQ(wavesWithMid, 25);
}

TEST(WaveTable, SilentTokensStandOnlyInWaves31And34AndTheirTwins) {
    for (int w = 0; w < 100; ++w)
        for (int v = 0; v < 5; ++v) {
            const WaveScript& s = script(w, v);
            // Wave 34 and its twin hold five in variant 2 and three in each other variant.
            int silentSmall = w % 50 == 34 ? (v == 2 ? 5 : 3) : 0;
            int silentSpecial = w % 50 == 31 && v == 2 ? 12 : 0;
            EXPECT_EQ(occurrences(s, T::small_27), silentSmall) << where(w, v);
            EXPECT_EQ(occurrences(s, T::specail_9), silentSpecial) << where(w, v);
        }
    // Wave 31's third variant spawns nothing but its eleven "small_26" groups.
    for (int w : {31, 81}) {
        EXPECT_EQ(occurrences(script(w, 2), T::small_26), 11);
        // The eleven spawning groups plus the twelve silent "specail_9" tokens, which count as
        // enemies too.
        EXPECT_EQ(enemies(script(w, 2)), 23);
    }
}

TEST(WaveTable, EachVariantHoldsItsWavesNumberOfEnemies) {
    for (int w = 0; w < 100; ++w)
        for (int v = 0; v < 5; ++v) EXPECT_EQ(enemies(script(w, v)), expectedEnemies(w, v)) << where(w, v);
}

TEST(WaveTable, EachWaveUsesExactlyItsPool) {
    int poolTotal = 0, smallest = 99, largest = 0;
    for (int w = 0; w < 100; ++w) {
        std::set<WaveToken> pool = usedByWave(w);
        // Set equality works both ways: a pool token that no variant uses fails just like a stray
        // token from outside the pool.
        EXPECT_EQ(pool, expectedPool(w)) << "wave " << w;
        poolTotal += int(pool.size());
        smallest = std::min(smallest, int(pool.size()));
        largest = std::max(largest, int(pool.size()));
    }
    // Wave 44 is such a case, with "small_21", "small_26" and its boss.
    EXPECT_EQ(smallest, 3);
    // Wave 13 reaches this with eleven small tokens, six special ones and "mid".
    EXPECT_EQ(largest, 18);
    EXPECT_EQ(fixed(poolTotal / 100.0, 1), "9.9");
}

TEST(WaveTable, AScriptUsesOneToTenTokensOfItsPool) {
    int total = 0, fewest = 99, most = 0;
    for (int c = 0; c < 500; ++c) {
        // Counts distinct tokens, so a script that repeats a single enemy throughout still scores
        // 1.
        int n = int(used(script(c / 5, c % 5)).size());
        total += n;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_EQ(fewest, 1);
    EXPECT_EQ(most, 10);
    EXPECT_EQ(fixed(total / 500.0, 1), "4.5");
}

TEST(WaveTable, TokensFirstAppearInTheirOwnWave) {
    // Only tokens that first appear after wave 0 are listed. A name missing from this map is
    // expected in wave 0, as "small_8" is.
    const std::map<std::string_view, int> firstWave = {
        {"small_7", 1}, {"small_9", 1}, {"small_18", 1}, {"small_19", 1}, {"mid", 2}, {"small_10", 2},
        {"small_11", 2}, {"small_12", 2}, {"small_13", 2}, {"small_14", 2}, {"boss", 4}, {"specail_0", 5},
        {"specail_5", 5}, {"specail_6", 5}, {"specail_7", 5}, {"specail_8", 5}, {"small_15", 6},
        {"small_16", 6}, {"small_17", 6}, {"small_20", 15}, {"small_21", 16}, {"small_22", 17},
        {"small_23", 22}, {"small_24", 23}, {"specail_2", 26}, {"specail_3", 27}, {"specail_4", 27},
        {"small_25", 30}, {"small_26", 31}, {"specail_9", 31}, {"small_27", 34}, {"bigboss", 49}};
    for (int t = 0; t < game::kWaveTokenCount; ++t) {
        std::string_view name = game::kWaveTokenNames[size_t(t)];
        // Stays at -1 if no script holds the token. Since the expected waves start at 0, an unused
        // token fails as well.
        int first = -1;
        for (int w = 0; w < 100 && first < 0; ++w)
            for (int v = 0; v < 5; ++v)
                if (occurrences(script(w, v), WaveToken(t)) > 0) first = w;
        auto it = firstWave.find(name);
        EXPECT_EQ(first, it == firstWave.end() ? 0 : it->second) << name;
    }
}

TEST(WaveTable, Specail1StandsInFortySevenWavesMostlyOncePerScript) {
    int waves = 0, firstHalf = 0, secondHalf = 0, scripts = 0, once = 0;
    for (int w = 0; w < 100; ++w) {
        int here = 0;
        for (int v = 0; v < 5; ++v) {
            int n = occurrences(script(w, v), T::specail_1);
            // Adds up tokens, whereas scripts and once below count scripts. The figures 75 and 36
            // are therefore occurrences and not numbers of scripts.
            here += n;
            scripts += n > 0;
            once += n == 1;
        }
        waves += here > 0;
        (w < 50 ? firstHalf : secondHalf) += here;
    }
    EXPECT_EQ(waves, 47);
    EXPECT_EQ(firstHalf, 75);
    EXPECT_EQ(secondHalf, 36);
    // "Mostly once" means that more than half of the scripts holding the token hold exactly one.
    EXPECT_GT(once, scripts / 2);
}

TEST(WaveTable, BlocksOfFiveWavesMatchTheirFigures) {
    for (const Block& b : kBlocks) {
        int total = 0, smallN = 0, specialN = 0, fewest = 99, most = 0;
        for (int w = b.firstWave; w < b.firstWave + 5; ++w)
            for (int v = 0; v < 5; ++v) {
                const WaveScript& s = script(w, v);
                int n = enemies(s);
                total += n;
                fewest = std::min(fewest, n);
                most = std::max(most, n);
                // "mid" and the bosses belong to neither group, so the two group means can add up
                // to less than the mean of all enemies: 15.5 + 0.6 against 16.6 in the first
                // block.
                smallN += countIf(s, isSmall);
                specialN += countIf(s, isSpecial);
            }
        std::string block = "block from wave " + std::to_string(b.firstWave);
        EXPECT_EQ(fixed(total / 25.0, 1), b.meanEnemies) << block;
        EXPECT_EQ(fewest, b.fewest) << block;
        EXPECT_EQ(most, b.most) << block;
        EXPECT_EQ(fixed(smallN / 25.0, 1), b.meanSmall) << block;
        EXPECT_EQ(fixed(specialN / 25.0, 1), b.meanSpecial) << block;
        // Looking at variant 0 is enough here, since the boss test above checks element 27 of
        // every variant.
        EXPECT_EQ(script(b.firstWave + 4, 0)[27], b.boss) << block;
        // The level is the same for all five waves of a block, because it depends on the wave
        // divided by five. Difficulty 0 has a level for each wave, so the result may be
        // dereferenced.
        EXPECT_EQ(*game::enemyLevelOf(b.firstWave, 0), b.enemyLevel) << block;
    }
}

TEST(WaveTable, SpecialGroupsRuleTheirOwnWaves) {
    const std::set<int> onlySpecial = {5, 45, 55, 95};
    std::set<int> mostlySpecial = {10, 20, 25, 27, 29, 35, 37, 40, 42, 43, 49};
    // Loops over a copy. Inserting into the set being walked would keep adding larger keys ahead
    // of the iterator, and the loop would go on to visit those too.
    for (int w : std::set<int>(mostlySpecial)) mostlySpecial.insert(w + 50);
    for (int w = 0; w < 100; ++w) {
        int total = 0, specialN = 0;
        for (int v = 0; v < 5; ++v) {
            total += enemies(script(w, v));
            specialN += countIf(script(w, v), isSpecial);
        }
        // Equal sums over the five variants mean that the wave has no small group, mid boss or
        // boss at all.
        EXPECT_EQ(specialN == total, onlySpecial.count(w) == 1) << "wave " << w;
        bool majority = onlySpecial.count(w) || mostlySpecial.count(w);
        // Elsewhere they are a clear minority, never an exact half.
        EXPECT_EQ(2 * specialN > total, majority) << "wave " << w;
        EXPECT_NE(2 * specialN, total) << "wave " << w;
    }
}

TEST(WaveTable, HalvesAverageTheirEnemiesAndWaits) {
    for (int half = 0; half < 2; ++half) {
        int enemyN = 0, waitN = 0;
        for (int w = half * 50; w < half * 50 + 50; ++w)
            for (int v = 0; v < 5; ++v) {
                enemyN += enemies(script(w, v));
                waitN += occurrences(script(w, v), T::wait);
            }
        EXPECT_EQ(fixed(enemyN / 250.0, 2), half == 0 ? "20.15" : "22.24");
        // A script has 30 elements, one of them a set, so enemies and waits share the other 29.
        // The means agree with that: 20.15 + 8.85 and 22.24 + 6.76 both make 29.
        EXPECT_EQ(fixed(waitN / 250.0, 2), half == 0 ? "8.85" : "6.76");
    }
}

// ---------------------------------------------------------------- the second fifty waves
struct Changes {
    // Counts of changed elements by kind. fillsWithNewTokens is a subset of fills, so total()
    // leaves it out to avoid counting those elements twice.
    int fills = 0, fillsWithNewTokens = 0, specail1ToWait = 0, specail1ToEnemy = 0, smallSwaps = 0,
        midToSmall = 0, other = 0;
    int total() const { return fills + specail1ToWait + specail1ToEnemy + smallSwaps + midToSmall + other; }
};

// Sorts each element that differs between a script and its twin into one kind of change. For wave
// 18 variant 0 against wave 68, elements 4 and 21 turn from wait into "small_0", which makes two
// fills, and "specail_1" at element 2 becomes "small_22". That raises the enemies from 25 to 27.
Changes changesBetween(int w, int v) {
    Changes c;
    const WaveScript& a = script(w, v);
    const WaveScript& b = script(w + 50, v);
    // Taken from all five variants of the first wave, so a token counts as new only if none of
    // them uses it.
    std::set<WaveToken> modelPool = usedByWave(w);
    for (int i = 0; i < 30; ++i) {
        WaveToken x = a[size_t(i)], y = b[size_t(i)];
        if (x == y) continue;
        // Limits fills and replacements to ordinary groups. A wait that turned into "mid" or a
        // boss would land in other.
        bool group = isSmall(y) || isSpecial(y);
        if (x == T::wait && group) {
            ++c.fills;
            c.fillsWithNewTokens += modelPool.count(y) == 0;
        } else if (x == T::specail_1 && y == T::wait) {
            ++c.specail1ToWait;
        } else if (x == T::specail_1 && group) {
            ++c.specail1ToEnemy;
        } else if (isSmall(x) && isSmall(y)) {
            ++c.smallSwaps;
        } else if (x == T::mid && isSmall(y)) {
            ++c.midToSmall;
        } else {
            // Whatever fits no kind above, such as a small group falling silent or a boss being
            // moved. The replay test requires this to stay at zero.
            ++c.other;
        }
    }
    return c;
}

TEST(WaveTable, SecondFiftyWavesReplayTheFirstFiftyWithPausesFilled) {
    Changes sum;
    int identical = 0, differing = 0, fewer = 0, asMany = 0, more = 0, mostMore = 0;
    for (int w = 0; w < 50; ++w)
        for (int v = 0; v < 5; ++v) {
            // Compares the actual scripts, so a kSame entry in kRows is checked for the whole
            // content and not just for the number of enemies.
            bool same = script(w, v) == script(w + 50, v);
            EXPECT_EQ(same, twinIsSame(w, v)) << where(w + 50, v);
            if (same) {
                ++identical;
                continue;
            }
            ++differing;
            Changes c = changesBetween(w, v);
            EXPECT_EQ(c.other, 0) << where(w + 50, v);
            EXPECT_TRUE(c.midToSmall == 0 || w == 2) << where(w + 50, v);
            // Only fills add an enemy and only specail1ToWait takes one away; the other known
            // kinds swap one enemy for another. The difference is therefore fills less
            // specail1ToWait.
            int delta = enemies(script(w + 50, v)) - enemies(script(w, v));
            if (delta < 0) {
                ++fewer;
                // A replay only ever shrinks by one "specail_1" falling silent.
                EXPECT_EQ(delta, -1) << where(w + 50, v);
                EXPECT_EQ(c.specail1ToWait, 1) << where(w + 50, v);
                EXPECT_EQ(c.fills, 0) << where(w + 50, v);
            }
            asMany += delta == 0;
            more += delta > 0;
            mostMore = std::max(mostMore, delta);
            sum.fills += c.fills;
            sum.fillsWithNewTokens += c.fillsWithNewTokens;
            sum.specail1ToWait += c.specail1ToWait;
            sum.specail1ToEnemy += c.specail1ToEnemy;
            sum.smallSwaps += c.smallSwaps;
            sum.midToSmall += c.midToSmall;
            sum.other += c.other;
        }
    // With the next figure this makes 250, one comparison for each script of the first fifty
    // waves.
    EXPECT_EQ(identical, 128);
    EXPECT_EQ(differing, 122);
    // The kinds below add up to this: 539 fills, 45 changes of "specail_1", 17 small swaps and 5
    // mid bosses replaced.
    EXPECT_EQ(sum.total(), 606);
    // Less the 17 tokens that fall silent, this is a net gain of 522 enemies. Over 250 scripts
    // that is about 2.09, the gap between the means 20.15 and 22.24 of the two halves.
    EXPECT_EQ(sum.fills, 539);
    EXPECT_EQ(sum.fillsWithNewTokens, 4);
    EXPECT_EQ(sum.specail1ToWait + sum.specail1ToEnemy, 45);
    EXPECT_EQ(sum.specail1ToWait, 17);
    EXPECT_EQ(sum.smallSwaps, 17);
    EXPECT_EQ(sum.midToSmall, 5);
    EXPECT_EQ(fewer, 14);
    // Variant 4 of wave 20 and its twin: both have 27 enemies, so there is no pause left to fill
    // and the change can only be a swap.
    EXPECT_EQ(asMany, 1);
    EXPECT_EQ(more, 107);
    // Reached by variant 0 of wave 51, which has 25 enemies against 12 in wave 1.
    EXPECT_EQ(mostMore, 13);
}

TEST(WaveTable, ReplayedWavesAreWhollyEqualOrWhollyNew) {
    // These two sets do not cover all fifty waves. The remaining sixteen keep between one and four
    // variants unchanged; wave 55, for instance, changes only variant 0.
    const std::set<int> allEqual = {54, 60, 75, 79, 80, 81, 83, 85, 87, 92, 93, 94, 95};
    const std::set<int> allNew = {50, 51, 52, 53, 56, 57, 58, 59, 61, 62, 63,
                                  65, 66, 67, 68, 71, 72, 73, 74, 76, 77};
    for (int w = 50; w < 100; ++w) {
        int equal = 0;
        for (int v = 0; v < 5; ++v) equal += script(w, v) == script(w - 50, v);
        EXPECT_EQ(equal == 5, allEqual.count(w) == 1) << "wave " << w;
        EXPECT_EQ(equal == 0, allNew.count(w) == 1) << "wave " << w;
    }
}

// ---------------------------------------------------------------- shared scripts
// The elements at which two scripts differ.
std::vector<int> differences(const WaveScript& a, const WaveScript& b) {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i)
        if (a[size_t(i)] != b[size_t(i)]) out.push_back(i);
    return out;
}

TEST(WaveTable, WavesThirtyFiveFortyEightyFiveAndNinetyShareTheirScripts) {
    for (int v = 0; v < 5; ++v) {
        // Variant 3 must differ, so the check also fails if waves 35 and 40 become fully equal.
        EXPECT_EQ(script(40, v) == script(35, v), v != 3) << "variant " << v;
        EXPECT_EQ(script(85, v), script(35, v)) << "variant " << v;
        // Wave 90 matches wave 35 in all five variants, although its own twin, wave 40, differs
        // from it in variant 3.
        EXPECT_EQ(script(90, v), script(35, v)) << "variant " << v;
    }
    // One element makes the whole difference: wave 40 has a "specail_1" where wave 35 waits, hence
    // 8 enemies against 7.
    EXPECT_EQ(differences(script(40, 3), script(35, 3)), std::vector<int>{23});
    EXPECT_EQ(script(40, 3)[23], T::specail_1);
    EXPECT_EQ(script(35, 3)[23], T::wait);
}

TEST(WaveTable, WavesFortyNineAndNinetyNineShareTheirScripts) {
    for (int v : {0, 1, 2, 4}) EXPECT_EQ(script(99, v), script(49, v)) << "variant " << v;
    // The twin drops one "specail_1" at element 14, which takes variant 3 from 23 enemies to 22.
    EXPECT_EQ(differences(script(49, 3), script(99, 3)), std::vector<int>{14});
    EXPECT_EQ(script(49, 3)[14], T::specail_1);
    EXPECT_EQ(script(99, 3)[14], T::wait);
    EXPECT_EQ(script(49, 0), script(49, 2));
    // This repeat is why the loading test for wave 99 expects only four distinct scripts.
    EXPECT_EQ(script(99, 0), script(99, 2));
}

TEST(WaveTable, NoOtherScriptRepeats) {
    // The waves that share scripts beyond a wave and its twin.
    auto family = [](int w) { return w == 35 || w == 40 || w == 85 || w == 90 ? 1 : w == 49 || w == 99 ? 2 : 0; };
    std::set<WaveScript> distinct(content::waveTable().begin(), content::waveTable().end());
    // The 128 unchanged twins reduce 500 scripts to 372. Wave 40 sharing four variants with wave
    // 35 takes off 4 more, wave 90 variant 3 matching wave 35 takes off 1, and wave 49 repeating
    // variant 0 as variant 2 takes off the last.
    EXPECT_EQ(distinct.size(), 366u);
    std::map<WaveScript, std::vector<int>> cells;
    // Groups the script numbers by content. They are added in rising order, so the first entry of
    // each list is the earliest place where that script stands.
    for (int c = 0; c < 500; ++c) cells[script(c / 5, c % 5)].push_back(c);
    for (const auto& [s, at] : cells) {
        int w0 = at[0] / 5, v0 = at[0] % 5;
        // Starts at the second entry, so a script that occurs once is passed over.
        for (size_t k = 1; k < at.size(); ++k) {
            int w = at[k] / 5, v = at[k] % 5;
            bool twin = w == w0 + 50 && v == v0;
            // Family 0 means that a wave has no shared scripts, so two such waves must not count
            // as related merely because both return 0.
            bool inFamily = family(w) != 0 && family(w) == family(w0);
            EXPECT_TRUE(twin || inFamily) << where(w, v) << " repeats " << where(w0, v0);
        }
    }
}

// Counts and pools would not notice two tokens trading places. These full scripts fix the order as
// well, for a sample that includes ordinary, boss, mid boss and replayed waves.
TEST(WaveTable, TheScriptsGivenWholeStandVerbatim) {
    for (const GivenScript& g : kGiven) {
        const WaveScript& s = script(g.wave, g.variant);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(game::tokenName(s[size_t(i)]), g.tokens[size_t(i)]) << where(g.wave, g.variant) << " element " << i;
    }
}

}  // namespace
