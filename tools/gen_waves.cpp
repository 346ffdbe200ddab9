// Writes content/waves/WaveTable.cpp: the hundred waves, five variants each, thirty tokens a script.
//
//   tool_gen_waves [output path] [seed]
//
// Run it by hand when the wave design changes and commit what it writes; the build never runs it.
// The design fixes a dozen scripts whole and, for the rest, what each wave may use and how busy
// each variant is (the rows below), how the second fifty waves replay the first fifty, and a set of
// figures over the whole table. The tool lays out every other script at random within those rules
// and then anneals the lot until every rule and figure holds; tests/tools checks the written table
// against the same rules, independently of this program.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/waves/WaveScripts.h"

namespace {

// ---------------------------------------------------------------- tokens
// Token ids are those of game::WaveToken: wait, set, mid, boss, bigboss, small_0..27, specail_0..9.
constexpr int kTokens = 43;
// The order of these ids carries meaning: isEnemy is a single comparison with MID, so the two
// tokens that spawn nothing must stay below it. The small groups take 5 to 32 and the special
// groups 33 to 42, which together fill the 43 ids.
constexpr int WAIT = 0, SET = 1, MID = 2, BOSS = 3, BIG = 4;
constexpr int small(int n) { return 5 + n; }
constexpr int special(int n) { return 33 + n; }
constexpr int SP1 = special(1);
constexpr int S27 = small(27), SP9 = special(9);
constexpr int kLen = 30;

bool isSmall(int t) { return t >= small(0) && t <= small(27); }
bool isSpecial(int t) { return t >= special(0) && t <= special(9); }
bool isEnemy(int t) { return t >= MID; }
// "small_27" and "specail_9" only ever stand where the design puts them; nothing moves them across.
bool isRetokenable(int t) { return (isSmall(t) || isSpecial(t)) && t != S27 && t != SP9; }

// The rows and given scripts name tokens by text while the code works with bare numbers, so a
// change to the game's enum has to stop the build here instead of shifting the meaning of a
// written table.
static_assert(game::kWaveTokenCount == kTokens);
static_assert(int(game::WaveToken::bigboss) == BIG && int(game::WaveToken::small_0) == small(0) &&
              int(game::WaveToken::specail_0) == special(0) && int(game::WaveToken::specail_9) == SP9);

// The short names that the written table declares for itself.
std::string shortName(int t) {
    static const char* fixed[] = {"W", "SET", "MID", "BOSS", "BIG"};
    if (t < small(0)) return fixed[t];
    if (isSmall(t)) return "s" + std::to_string(t - small(0));
    return "sp" + std::to_string(t - special(0));
}
// Names come from the design rows and the given scripts, so an unknown one is a typing mistake in
// the tables above and ends the program at once.
int tokenId(std::string_view name) {
    for (int t = 0; t < kTokens; ++t)
        if (game::kWaveTokenNames[size_t(t)] == name) return t;
    std::fprintf(stderr, "unknown token %.*s\n", int(name.size()), name.data());
    std::exit(1);
}

using Mask = uint64_t;
// The one must be 64 bits wide before the shift, because token ids go up to 42.
Mask bit(int t) { return Mask{1} << t; }

using Script = std::array<uint8_t, kLen>;

// ---------------------------------------------------------------- the design's per-wave rows
// For each of waves 0..49: the N of its small and special groups, "mid" per variant, enemy tokens
// per variant, the same for its twin w + 50 ('=' where the twin is the same script) and how the
// twin's pool differs.
struct Row {
    // Numbers and ranges in the form parseList reads: "0-6,8" stands for 0 to 6 and 8. An empty
    // string means the wave has no group of that kind.
    const char* small;
    const char* special;
    // Either one number that holds for all five variants or five of them, as in wave 15, where
    // variant 3 has two and the others three.
    const char* mid;
    const char* count;
    // In wave 5, "14,=,=,=,=" gives 55/0 a script of its own with 14 enemies against 13 in 5/0,
    // while the other four variants share one script with their model.
    const char* twin;
    // Token names, each with a sign in front: '-' takes the token out of the twin's pool and '+'
    // puts it in. Design remembers a single added token per wave, so a row may hold at most one
    // '+'.
    const char* change;
};
constexpr Row kRows[50] = {
    {"0-6,8", "1", "0", "14,13,16,12,16", "24,24,26,23,25", ""},
    {"0-9,18,19", "1", "0", "12,15,15,16,15", "25,26,26,26,26", "-small_18,-small_19"},
    {"0-3,6,8-14,19", "1", "1", "15,15,14,16,16", "25,25,26,24,25", "-small_19,-specail_1,-mid,+small_7"},
    {"2-5,7-14", "", "0", "17,17,17,17,17", "26,26,26,26,26", ""},
    {"0-3,8-12", "1", "0", "22,22,21,24,20", "=,=,=,=,=", ""},
    {"", "0,5-8", "0", "13,12,13,11,13", "14,=,=,=,=", "+specail_1"},
    {"0-5,7,9,11-17,19", "1", "0", "19,19,16,17,21", "25,26,21,24,25", "-small_19"},
    {"0,3-7,9-12,16,17", "", "0", "19,18,20,19,22", "27,24,25,24,27", "+specail_1"},
    {"7,10-15", "7,8", "0", "16,19,21,22,21", "19,22,24,26,24", "+specail_1"},
    {"0,1,13-17", "0,1,7,8", "1", "18,15,17,19,18", "22,19,21,23,23", ""},
    {"0", "0,5-8", "0", "18,20,18,13,21", "=,=,=,=,=", ""},
    {"3-9,11-13,15,17,18", "1", "0", "23,18,21,22,22", "27,23,26,27,27", "-specail_1"},
    {"0,2-6,8-11,14,17-19", "1,7,8", "0", "20,20,20,20,21", "26,25,26,26,27", "-specail_1"},
    {"3,6-14,16", "0,1,5-8", "2", "22,18,16,19,18", "25,23,21,23,23", "-specail_1"},
    {"0-2,9,18,19", "0,1,5-8", "0", "23,20,20,17,20", "25,=,=,16,=", ""},
    {"2,10-15,20", "1", "3,3,3,2,3", "21,21,20,20,21", "27,27,26,26,26", "-specail_1"},
    {"7,12,13,15,20,21", "0,1,7,8", "0", "25,15,19,25,18", "26,17,21,27,19", "-specail_1"},
    {"15,17-22", "1", "1", "20,21,18,19,19", "27,27,25,26,26", "-specail_1"},
    {"0-5,8,9,11,22", "1,5", "0", "25,25,26,25,25", "27,27,27,27,27", "-specail_1"},
    {"3,7,9,14,17-21", "0,1", "0", "25,24,25,26,26", "=,=,=,25,=", "-specail_1"},
    {"0,10", "0,1,5-8", "0", "20,17,14,20,27", "=,=,=,=,27", ""},
    {"10-14,18,19,21", "", "0", "23,22,23,23,23", "27,26,27,27,27", ""},
    {"0,7,9,15-23", "1", "0", "21,20,22,20,21", "24,23,24,23,24", "-specail_1"},
    {"2-4,6,9,12,20,22-24", "", "0", "19,20,15,20,16", "20,21,16,21,17", ""},
    {"12,13", "1,7,8", "1", "23,22,22,22,22", "25,24,24,23,24", "-specail_1"},
    {"0,11", "0,1,5-8", "0", "27,19,27,12,21", "=,=,=,=,=", ""},
    {"9,12-15,17,19,20", "1,2", "2", "23,22,23,22,21", "27,26,27,25,25", "-specail_1"},
    {"0,2-6,8,10,15", "2-4", "0", "24,24,19,24,20", "27,27,22,27,23", ""},
    {"13,16,20-24", "1,2,4", "0", "21,25,16,25,27", "=,=,15,=,=", "-specail_1"},
    {"0,1", "0,5,7,8", "2", "17,16,17,18,18", "=,=,=,=,=", ""},
    {"6-9,14,19,20,25", "", "0", "16,20,15,18,17", "=,=,=,=,=", ""},
    {"10-12,26", "2,7-9", "0", "21,23,23,22,25", "=,=,=,=,=", ""},
    {"2,3,9,12,13,20,24-26", "1", "0", "18,19,20,21,20", "=,=,19,=,=", "-specail_1"},
    {"0-3,10,24", "5", "0", "14,16,15,12,16", "=,=,=,=,=", ""},
    {"0,1,9,17-19,23,26,27", "1", "1", "18,14,14,15,16", "=,=,=,14,=", "-specail_1"},
    {"0,1", "0-8", "0", "27,27,18,7,27", "=,=,=,=,=", ""},
    {"6,9-14", "1,7,8", "0", "23,25,24,23,24", "=,=,=,22,=", "-specail_1"},
    {"15-19,23", "2,3", "0", "27,27,27,27,27", "=,=,=,=,=", ""},
    {"18,19,24-26", "1", "0", "15,15,10,19,19", "14,=,=,=,=", "-specail_1"},
    {"9,21,22", "1,3,7,8", "0", "25,24,24,22,25", "=,=,=,=,24", "-specail_1"},
    {"0,1", "0-8", "0", "27,27,18,8,27", "=,=,=,7,=", ""},
    {"3-6,8", "1,3,4,7,8", "4", "16,25,22,16,19", "=,=,=,=,18", "-specail_1"},
    {"18,19,24-26", "7,8", "0", "20,20,25,24,26", "=,=,=,=,=", ""},
    {"2-9,22", "2-5", "1", "27,26,26,26,25", "=,=,=,=,=", ""},
    {"21,26", "", "0", "25,25,25,25,25", "=,=,=,=,=", ""},
    {"", "5-8", "0", "27,27,27,27,27", "=,=,=,=,=", ""},
    {"7,8,10,11,14,15,21", "1", "2", "19,19,18,18,18", "=,=,17,=,=", "-specail_1"},
    {"2,3,9,15,17-19,22,23,25", "1", "0", "15,16,16,17,21", "=,=,=,16,=", "-specail_1"},
    {"6,12-14,24-26", "1,5", "2", "23,21,18,16,14", "=,=,=,15,=", "-specail_1"},
    {"0,21", "0,1,4,7,8", "0", "22,22,22,23,22", "=,=,=,22,=", ""},
};

// Block figures by five waves: small-group and special-group tokens per script, mean, in tenths.
constexpr int kBlockSmall10[20] = {155, 132, 137, 198, 163, 98, 159, 130, 114, 106,
                                   241, 169, 166, 234, 183, 106, 159, 130, 114, 106};
// Both block tables hold ten times the mean over 25 scripts: 6 stands for 0.6 special groups per
// script, which a block total of 14, 15 or 16 rounds to.
constexpr int kBlockSpecial10[20] = {6, 39, 53, 14, 40, 104, 16, 91, 104, 88,
                                     3, 40, 54, 10, 39, 108, 16, 90, 104, 86};

// Waves whose enemy tokens are mostly special groups (with their twins w + 50).
constexpr int kSpecialMajority[] = {5, 10, 20, 25, 27, 29, 35, 37, 40, 42, 43, 45, 49};
// Boss waves whose element 26 is "wait" in every variant.
constexpr int kWaitAt26[] = {4, 9, 19, 34, 39, 44, 49, 54, 69, 84, 89, 94, 99};

// Figures over the whole table.
constexpr int kFirstAt[4] = {0, 386, 101, 13};  // first enemy token at element 1, 2, 3
// Counted over boss waves only. The 13 waves listed above account for 65 of the 83, so the other
// seven boss waves must supply 18 between them, and none of those may have the wait in all five
// variants.
constexpr int kWaitAt26Total = 83;
// How many "specail_1" tokens the first fifty waves and the second fifty hold, with a shared
// script counted once for each cell that shows it.
constexpr int kSp1First = 75, kSp1Second = 36;
// Changes between a model and its replay, summed over all pairs. The first figure includes the
// second: of 45 "specail_1" replaced, 17 become a wait, so 28 must become another group.
constexpr int kSp1Replaced = 45, kSp1ToWait = 17, kSmallSwaps = 17, kMidReplaced = 5;
// Both ends still round to 4.5: 2226 / 500 is 4.452 and 2274 / 500 is 4.548. Inside this band the
// annealer pays nothing.
constexpr int kDistinctLow = 2226, kDistinctHigh = 2274;  // 500 scripts, 4.5 on average

// ---------------------------------------------------------------- the scripts given whole
struct Given {
    int wave, variant;
    const char* tokens;
};
const Given kGiven[] = {
    {0, 0, "wait small_0 small_1 wait small_0 wait specail_1 wait wait small_0 wait small_2 wait small_2 wait "
           "small_2 wait small_0 wait small_3 wait small_0 wait small_2 wait small_3 wait small_3 wait set"},
    {0, 1, "wait small_2 wait small_2 small_1 wait wait specail_1 wait wait small_2 wait small_0 wait small_2 "
           "wait wait small_3 wait wait small_2 wait small_3 wait small_3 wait small_3 small_6 wait set"},
    {0, 2, "wait small_0 small_2 wait small_0 small_1 small_2 wait small_0 small_2 wait small_1 wait specail_1 "
           "wait wait wait small_1 small_5 small_4 wait small_0 wait wait small_5 small_4 wait small_2 wait set"},
    {0, 3, "wait small_0 wait small_1 wait wait specail_1 wait wait wait small_0 small_2 wait wait wait wait "
           "small_2 small_3 wait small_4 wait small_3 small_4 wait small_6 wait small_5 wait wait set"},
    {0, 4, "wait small_0 small_8 small_1 small_0 wait specail_1 wait wait wait small_1 small_0 small_1 small_8 "
           "small_8 wait small_2 wait wait small_8 wait wait small_8 small_2 wait small_8 small_3 wait wait set"},
    {4, 1, "wait small_0 small_1 small_2 small_2 wait small_0 small_1 small_2 small_2 wait small_0 small_1 small_2 "
           "small_3 wait small_0 small_1 small_2 small_3 wait small_0 small_1 small_2 small_2 small_1 wait boss "
           "wait set"},
    {15, 0, "wait small_20 wait small_20 small_12 mid wait small_20 small_2 small_2 small_20 wait small_20 mid "
            "small_12 small_20 wait small_2 small_20 small_12 wait small_20 wait small_20 mid small_12 small_20 "
            "small_20 wait set"},
    {18, 0, "wait small_0 specail_1 small_11 wait small_0 small_0 small_22 small_22 small_11 small_1 small_22 "
            "small_22 small_22 small_22 small_11 small_1 small_0 small_1 small_0 small_11 wait small_1 small_0 "
            "small_11 small_0 small_1 small_22 wait set"},
    {68, 0, "wait small_0 small_22 small_11 small_0 small_0 small_0 small_22 small_22 small_11 small_1 small_22 "
            "small_22 small_22 small_22 small_11 small_1 small_0 small_1 small_0 small_11 small_0 small_1 small_0 "
            "small_11 small_0 small_1 small_22 wait set"},
    {35, 3, "wait wait specail_0 wait wait wait specail_0 wait wait wait specail_0 wait wait wait specail_0 wait "
            "wait wait wait wait specail_0 wait wait wait specail_0 specail_0 wait wait wait set"},
    {45, 0, "wait specail_5 specail_5 specail_7 specail_5 specail_5 specail_6 specail_5 specail_5 specail_6 "
            "specail_5 specail_5 specail_7 specail_5 specail_5 specail_6 specail_8 specail_5 specail_5 specail_6 "
            "specail_6 specail_7 specail_5 specail_5 specail_5 specail_6 specail_8 specail_6 wait set"},
    {49, 0, "wait specail_0 small_21 small_0 small_21 specail_7 small_21 specail_0 small_21 specail_7 small_21 "
            "specail_1 small_21 wait wait boss specail_4 specail_4 specail_4 specail_4 specail_4 specail_4 "
            "specail_4 specail_4 wait wait wait bigboss wait set"},
};

// Turns thirty names into ids. A script that comes out short ends the program, since the later
// steps rely on the boss and the closing "set" standing at their fixed elements.
Script parseScript(const char* text) {
    Script s{};
    std::istringstream in(text);
    std::string word;
    int i = 0;
    while (in >> word) {
        if (i >= kLen) break;
        s[i++] = uint8_t(tokenId(word));
    }
    if (i != kLen) {
        std::fprintf(stderr, "a given script has %d tokens\n", i);
        std::exit(1);
    }
    return s;
}

// Expands "0-3,6" to 0, 1, 2, 3, 6. The dash is searched for in each item, so negative numbers
// cannot be written, and an empty text gives an empty list.
std::vector<int> parseList(const char* text) {
    std::vector<int> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        auto dash = item.find('-');
        if (dash == std::string::npos) {
            out.push_back(std::stoi(item));
        } else {
            int a = std::stoi(item.substr(0, dash)), b = std::stoi(item.substr(dash + 1));
            for (int n = a; n <= b; ++n) out.push_back(n);
        }
    }
    return out;
}
std::vector<int> parseCounts(const char* text) {  // '=' reads as -1
    std::vector<int> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) out.push_back(item == "=" ? -1 : std::stoi(item));
    return out;
}

// ---------------------------------------------------------------- random source
// A fixed generator with plain modulo draws, so a seed gives the same table on every machine.
struct Rng {
    std::mt19937_64 g;
    explicit Rng(uint64_t seed) : g(seed) {}
    // A choice of one costs no draw, so it leaves the sequence of later numbers as it was. pick
    // indexes with this result and therefore needs a list that is not empty.
    int below(int n) { return n <= 1 ? 0 : int(g() % uint64_t(n)); }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2 to the power
    // -53. The result is at least 0 and below 1, which the weighted draw in chooseGroups relies
    // on.
    double unit() { return double(g() >> 11) * (1.0 / 9007199254740992.0); }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }
};

// ---------------------------------------------------------------- the design, unpacked
struct Design {
    // One bit per enemy token, bosses and mid included. It is a demand as well as a limit:
    // wavePenalty charges for a token missing from the wave's five scripts as much as for a
    // foreign one.
    Mask pool[100] = {};
    // Enemy tokens per script in full, so bosses and mids are part of the number.
    int count[100][5] = {};
    int mids[100][5] = {};
    bool same[50][5] = {};  // twin (w + 50, v) is the same script as (w, v)
    int added[100] = {};    // the one token that a twin's pool gains, or -1
    bool majority[100] = {};
    bool allWait26[100] = {};
    int blockFixed[20] = {};             // small + special tokens per block
    std::vector<int> blockSpecialOk[20];  // special totals that meet both block figures

    Design() {
        // Unpacks one row into wave w and its twin w + 50. The twin starts from the finished pool
        // of its model, bosses and mid included, and only then do the signed changes apply.
        for (int w = 0; w < 50; ++w) {
            const Row& r = kRows[w];
            Mask m = 0;
            for (int n : parseList(r.small)) m |= bit(small(n));
            for (int n : parseList(r.special)) m |= bit(special(n));
            auto mid = parseCounts(r.mid);
            if (mid.size() == 1) mid.assign(5, mid[0]);
            auto cnt = parseCounts(r.count);
            auto tw = parseCounts(r.twin);
            for (int v = 0; v < 5; ++v) {
                mids[w][v] = mid[size_t(v)];
                // Wave 2 is the one row that takes "mid" out of the twin's pool, so its replay
                // must have none even though the model has one per script.
                mids[w + 50][v] = w == 2 ? 0 : mid[size_t(v)];
                count[w][v] = cnt[size_t(v)];
                same[w][v] = tw[size_t(v)] < 0;
                // Where the twin shares the script it must also share the count, because
                // parseCounts gives -1 for '=' and that would otherwise be taken as a target.
                count[w + 50][v] = same[w][v] ? cnt[size_t(v)] : tw[size_t(v)];
                if (mid[size_t(v)] > 0) m |= bit(MID);
            }
            if (w % 5 == 4) m |= bit(w == 49 ? BIG : BOSS);
            // Wave 49 and its twin have two bosses in a script, the ordinary one at element 15 and
            // the big one at 27, so both tokens belong to the pool.
            if (w == 49) m |= bit(BOSS);
            pool[w] = m;
            Mask twin = m;
            added[w] = added[w + 50] = -1;
            std::string item;
            std::istringstream in(r.change);
            while (std::getline(in, item, ',')) {
                int t = tokenId(item.substr(1));
                if (item[0] == '-') {
                    twin &= ~bit(t);
                } else {
                    twin |= bit(t);
                    added[w + 50] = t;
                }
            }
            pool[w + 50] = twin;
        }
        for (int w : kSpecialMajority) majority[w] = majority[w + 50] = true;
        for (int w : kWaitAt26) allWait26[w] = true;
        // Enemy counts are fixed per script, so a block's groups always add up to the same number
        // once mids and bosses are taken off: one boss in each script of a boss wave and a second
        // one in waves 49 and 99.
        for (int b = 0; b < 20; ++b) {
            int fixed = 0;
            for (int w = b * 5; w < b * 5 + 5; ++w)
                for (int v = 0; v < 5; ++v)
                    fixed += count[w][v] - mids[w][v] - (w % 5 == 4 ? 1 : 0) - (w % 50 == 49 ? 1 : 0);
            blockFixed[b] = fixed;
            // Lists the special totals for which both means come out right. Block 0 has 414
            // enemies less 5 mids and 5 bosses, so fixed is 404. The small figure 15.5 needs 387
            // or 388 small groups and the special figure 0.6 needs 14 to 16, so only 16 special
            // with 388 small remains.
            for (int sp = 0; sp <= fixed; ++sp) {
                int sm = fixed - sp;
                // The mean over 25 scripts rounds to the figure with room to spare either way.
                if (std::abs(20 * sm - 50 * kBlockSmall10[b]) < 25 && std::abs(20 * sp - 50 * kBlockSpecial10[b]) < 25)
                    blockSpecialOk[b].push_back(sp);
            }
        }
    }
    static bool bossWave(int w) { return w % 5 == 4; }
};

// ---------------------------------------------------------------- the table being annealed
// Cells that must hold the same script share one object, so an equality can never drift apart.
struct Obj {
    // One script together with all cells that show it. The annealer changes objects and never
    // single cells, while most figures count cells, so a change to a shared object weighs once per
    // cell.
    Script t{};
    std::vector<int> cells;  // w * 5 + v
    bool locked = false;
    int derivedFrom = -1;        // 99/3: 49/3 with its "specail_1" at 14 turned to "wait"
    // Bit i stands for element i. Elements outside the mask, such as the boss and the closing
    // "set", keep what the first layout gave them.
    uint32_t editable = 0;       // positions the annealer may change
    // With a mask of 0 no token can be exchanged for another, though the order of the script can
    // still change by swaps.
    Mask allowed = 0;            // tokens a retoken may write
    std::vector<int> pairs;      // replay pairs this object takes part in
    // Also decides which list the annealer files the object under. Cells of the second half that
    // share a first-half script have no object of their own and so no model.
    int base = -1;               // for a second-half object: its model (-1 if it has none)
};

// Cached figures of one script, which the penalty reads in place of the script itself. A first of
// 0 means there is no enemy at all, because element 0 is a wait in every script.
struct Stats {
    int enemy = 0, smallN = 0, specialN = 0, sp1 = 0, first = 0, maxRun = 0, distinct = 0;
    bool wait26 = false;
    Mask used = 0;
    int tokenCount[kTokens] = {};
    uint64_t hash = 0;
};

// Counts of the ways a replay differs from its model, element by element. Whatever fits none of
// the permitted kinds ends up in invalid.
struct PairStats {
    int fills = 0, exceptions = 0, toWait = 0, toEnemy = 0, swaps = 0, midRep = 0, invalid = 0;
};

// Joins the model at (w, v) to its replay at (w + 50, v) by their indices in Table::objs. Cells
// that share one object get no pair, as there is nothing to compare.
struct Pair {
    int w, v, base, twin;
};

Stats computeStats(const Script& s) {
    Stats st;
    int run = 0;
    for (int i = 0; i < kLen; ++i) {
        int t = s[size_t(i)];
        // The hash depends on order, so two scripts with the same tokens in a different order
        // count as different. Overflow simply wraps, as the type is unsigned.
        st.hash = st.hash * 1099511628211ULL + uint64_t(t + 1);
        // Pauses are measured between the opening wait at element 0 and the "set" at 29, so
        // neither end lengthens a run. A lone wait at element 28 does count.
        if (i >= 1 && i <= 28) {
            if (t == WAIT) {
                st.maxRun = std::max(st.maxRun, ++run);
            } else {
                run = 0;
            }
        }
        if (!isEnemy(t)) continue;
        ++st.enemy;
        if (st.first == 0) st.first = i;
        if (isSmall(t)) ++st.smallN;
        if (isSpecial(t)) ++st.specialN;
        if (t == SP1) ++st.sp1;
        st.tokenCount[t]++;
        st.used |= bit(t);
    }
    // Kinds of enemy, so mids and bosses count here as well, while "wait" and "set" do not.
    st.distinct = __builtin_popcountll(st.used);
    st.wait26 = s[26] == WAIT;
    return st;
}

class Table {
public:
    const Design& d;
    std::vector<Obj> objs;
    std::vector<Pair> pairs;
    // Maps w * 5 + v to the object that holds the script. Several cells may name the same object,
    // and Obj::cells lists them in the other direction.
    int cellObj[500] = {};
    // Both caches run parallel to objs and pairs. Whoever writes to a script must call refresh for
    // that object before asking for the penalty, or the penalty describes the old script.
    std::vector<Stats> stats;
    std::vector<PairStats> pairStats;

    explicit Table(const Design& design) : d(design) {}

    // Sorts each differing element into one permitted kind by the token before and after and by
    // the two pools. In wave 11, a "specail_1" that becomes small_3 counts as toEnemy, since both
    // pools hold small_3; a small_3 that becomes a wait is invalid, because only "specail_1" may
    // fall silent.
    PairStats computePair(const Pair& p) const {
        PairStats ps;
        const Script& b = objs[size_t(p.base)].t;
        const Script& t = objs[size_t(p.twin)].t;
        Mask basePool = d.pool[p.w];
        Mask twinPool = d.pool[p.w + 50];
        for (int i = 0; i < kLen; ++i) {
            int x = b[size_t(i)], y = t[size_t(i)];
            if (x == y) continue;
            bool inBase = (basePool >> y) & 1;
            bool inTwin = (twinPool >> y) & 1;
            // A filled pause may use any group of the twin's pool, including the added token. The
            // replacements further down need a token that both pools hold.
            if (x == WAIT && (isSmall(y) || isSpecial(y)) && inTwin) {
                ++ps.fills;
                if (!inBase) ++ps.exceptions;
            } else if (x == SP1 && y == WAIT) {
                ++ps.toWait;
            } else if (x == SP1 && (isSmall(y) || isSpecial(y)) && inBase && inTwin) {
                ++ps.toEnemy;
            } else if (isSmall(x) && isSmall(y) && inBase && inTwin) {
                ++ps.swaps;
            } else if (x == MID && isSmall(y) && p.w == 2 && inBase && inTwin) {
                // Only wave 2 loses its mids, so a mid that turns into a small group is invalid
                // everywhere else.
                ++ps.midRep;
            } else {
                ++ps.invalid;
            }
        }
        return ps;
    }

    // The pairs have to follow the script, because a change to either side alters the comparison.
    // When both sides changed, both scripts must be in place before the last refresh, which then
    // leaves the shared pair correct.
    void refresh(int o) {
        stats[size_t(o)] = computeStats(objs[size_t(o)].t);
        for (int p : objs[size_t(o)].pairs) pairStats[size_t(p)] = computePair(pairs[size_t(p)]);
    }
    void refreshAll() {
        // The caches get their full size first, because refresh writes to them by index.
        stats.assign(objs.size(), Stats{});
        pairStats.assign(pairs.size(), PairStats{});
        for (size_t o = 0; o < objs.size(); ++o) refresh(int(o));
    }

    // Everything the design asks of the table, as one number: 0 when every rule and figure holds.
    long penalty(bool report = false) const;

private:
    // Collects the weighted sum and, when asked, prints each rule that is broken. Rules that hold
    // add 0 and stay out of the report.
    struct Tally {
        bool report = false;
        long total = 0;
        void add(long amount, const char* what) {
            if (amount > 0 && report) std::fprintf(stderr, "  %-28s %ld\n", what, amount);
            total += amount;
        }
    };
    // Sums over all 500 cells, gathered by wavePenalty and judged by figurePenalty. A shared
    // script enters once for every cell that uses it.
    struct CellTotals {
        int firstAt[31] = {};
        int wait26 = 0, distinct = 0, sp1First = 0, sp1Second = 0;
        int blockSpecial[20] = {};
    };
    void scriptPenalty(Tally& tally) const;
    void replayPenalty(Tally& tally) const;
    CellTotals wavePenalty(Tally& tally) const;
    void figurePenalty(const CellTotals& sum, Tally& tally) const;
    void duplicatePenalty(Tally& tally) const;
};

void Table::scriptPenalty(Tally& tally) const {
    long runs = 0, tooMany = 0, sp1Heavy = 0, sp1Twice = 0;
    int maxDistinct = 0;
    for (size_t o = 0; o < objs.size(); ++o) {
        const Stats& s = stats[o];
        // Only the excess counts: a longest pause of 7 waits adds 2 and so costs 200, while 5
        // costs nothing.
        runs += std::max(0, s.maxRun - 5);
        tooMany += std::max(0, s.distinct - 10);
        maxDistinct = std::max(maxDistinct, s.distinct);
        // Two "specail_1" in one script are tolerated in up to 12 cells, and each one beyond two
        // in a script is charged at once. Multiplying by the number of cells keeps shared scripts
        // from slipping under the limit.
        sp1Heavy += std::max(0, s.sp1 - 2) * long(objs[o].cells.size());
        if (s.sp1 == 2) sp1Twice += long(objs[o].cells.size());
    }
    tally.add(runs * 100, "wait runs over 5");
    tally.add(tooMany * 50, "distinct over 10");
    // Ten kinds is a limit that must also be reached: if no script gets there, a flat 20 is added,
    // so the total cannot fall to 0.
    tally.add(maxDistinct < 10 ? 20 : 0, "no script with 10 distinct");
    tally.add(sp1Heavy * 30 + std::max(0L, sp1Twice - 12) * 5, "specail_1 crowding");
}

void Table::replayPenalty(Tally& tally) const {
    long invalid = 0, ends = 0;
    int toWait = 0, toEnemy = 0, swaps = 0, midRep = 0;
    for (size_t p = 0; p < pairs.size(); ++p) {
        const PairStats& ps = pairStats[p];
        const Pair& pr = pairs[p];
        invalid += ps.invalid;
        toWait += ps.toWait;
        toEnemy += ps.toEnemy;
        swaps += ps.swaps;
        midRep += ps.midRep;
        int delta = d.count[pr.w + 50][pr.v] - d.count[pr.w][pr.v];
        // A replay with fewer enemies may differ by exactly one "specail_1" turned to a wait, with
        // no pause filled. In wave 14, variant 3 goes from 17 to 16 that way, and a fill made up
        // for by a second silent token would cost 60.
        if (delta < 0) ends += ps.fills + std::abs(ps.toWait - 1);  // one "specail_1" fell silent, no more
        if (delta == 0) ends += ps.fills + ps.toWait;
    }
    tally.add(invalid * 100, "invalid replay changes");
    tally.add(ends * 30, "shrinking replays");
    // Both the sum and the part that became waits have to match, which fixes the number of
    // replacements by other groups at 28 without a term of its own.
    tally.add((std::abs(toWait + toEnemy - kSp1Replaced) + std::abs(toWait - kSp1ToWait)) * 10, "specail_1 replacements");
    tally.add(std::abs(swaps - kSmallSwaps) * 10, "small swaps");
    tally.add(std::abs(midRep - kMidReplaced) * 50, "mid replacements");
}

// The rules that hold wave by wave; returns the sums over all cells for the table-wide figures.
Table::CellTotals Table::wavePenalty(Tally& tally) const {
    CellTotals sum;
    long shape = 0, cover = 0, majority = 0, w26 = 0, addedOff = 0;
    for (int w = 0; w < 100; ++w) {
        Mask used = 0;
        int enemy = 0, special = 0, w26n = 0, addedN = 0;
        for (int v = 0; v < 5; ++v) {
            const Stats& s = stats[size_t(cellObj[w * 5 + v])];
            used |= s.used;
            enemy += s.enemy;
            special += s.specialN;
            w26n += s.wait26;
            // Counts how often the added token turns up in the five variants of a twin wave; the
            // rule below wants it exactly once.
            if (d.added[w] >= 0) addedN += s.tokenCount[d.added[w]];
            sum.firstAt[s.first]++;
            // Weighs far more than the other rules, but the annealer's moves keep these counts as
            // they are, so a wrong first layout cannot be mended later.
            shape += std::abs(s.enemy - d.count[w][v]) + std::abs(s.tokenCount[MID] - d.mids[w][v]);
            sum.distinct += s.distinct;
            (w < 50 ? sum.sp1First : sum.sp1Second) += s.sp1;
            sum.blockSpecial[w / 5] += s.specialN;
        }
        // The exclusive or leaves a bit for each pool token the wave never uses and for each used
        // token outside the pool, so one count covers both faults.
        cover += __builtin_popcountll(used ^ d.pool[w]);
        // Exactly half is wrong on either side: with 100 enemies and 50 special, both formulas
        // give 1. A majority wave needs at least 51 there and any other wave at most 49.
        long miss = d.majority[w] ? std::max(0, enemy - 2 * special + 1) : std::max(0, 2 * special - enemy + 1);
        if (miss > 0 && tally.report) std::fprintf(stderr, "    wave %d: %d special of %d\n", w, special, enemy);
        majority += miss;
        if (Design::bossWave(w)) {
            sum.wait26 += w26n;
            // A listed wave pays for each variant without the wait. A boss wave that is not listed
            // pays 1 if all five have it, so that it does not look like a listed one.
            if (d.allWait26[w]) w26 += 5 - w26n;
            else if (w26n == 5) w26 += 1;
        }
        if (d.added[w] >= 0) addedOff += std::abs(addedN - 1);
    }
    tally.add(shape * 1000, "enemy or mid counts");
    tally.add(cover * 50, "pool coverage");
    tally.add(majority * 8, "special majority");
    tally.add(w26 * 50, "wait at element 26");
    tally.add(addedOff * 50, "added token count");
    return sum;
}

void Table::figurePenalty(const CellTotals& sum, Tally& tally) const {
    long first = 0;
    // The three targets add up to 500, one for each cell. A first enemy at element 4 or later
    // costs ten times as much and pulls the start of a script forward.
    for (int i = 1; i <= 3; ++i) first += std::abs(sum.firstAt[i] - kFirstAt[i]);
    for (int i = 4; i <= 30; ++i) first += 10L * sum.firstAt[i];
    tally.add(first * 10, "first enemy positions");
    tally.add(std::abs(sum.wait26 - kWaitAt26Total) * 10L, "wait at 26 in all");
    tally.add((std::max(0, kDistinctLow - sum.distinct) + std::max(0, sum.distinct - kDistinctHigh)) * 2L,
              "distinct mean");
    tally.add((std::abs(sum.sp1First - kSp1First) + std::abs(sum.sp1Second - kSp1Second)) * 10L, "specail_1 totals");
    long blocks = 0;
    // The distance to the nearest accepted special total. The small figure needs no check of its
    // own: once the enemy and mid counts are right, the small groups are what remains of the
    // block's fixed sum.
    for (int b = 0; b < 20; ++b) {
        int best = 1 << 20;
        for (int ok : d.blockSpecialOk[b]) best = std::min(best, std::abs(ok - sum.blockSpecial[b]));
        blocks += best;
    }
    tally.add(blocks * 10, "block figures");
}

// No two objects may hold the same script: every equality the design wants is a shared object.
void Table::duplicatePenalty(Tally& tally) const {
    std::vector<uint64_t> hashes;
    hashes.reserve(objs.size());
    // After sorting, equal scripts lie next to each other, so a group of three counts as two
    // duplicates and costs 200.
    for (const Stats& s : stats) hashes.push_back(s.hash);
    std::sort(hashes.begin(), hashes.end());
    long dup = 0;
    for (size_t i = 1; i < hashes.size(); ++i) dup += hashes[i] == hashes[i - 1];
    tally.add(dup * 100, "duplicate scripts");
}

// Reads the cached figures only and changes nothing, so it can be called at any time after a
// refresh. wavePenalty adds its own rules to the tally while it gathers the sums that
// figurePenalty needs.
long Table::penalty(bool report) const {
    Tally tally{report};
    scriptPenalty(tally);
    replayPenalty(tally);
    figurePenalty(wavePenalty(tally), tally);
    duplicatePenalty(tally);
    return tally.total;
}

// ---------------------------------------------------------------- building the first layout
struct Builder {
    const Design& d;
    Table& tab;
    Rng& rng;

    // Element 27 is closed in a boss wave because the boss stands there, and 28 stays a wait in
    // every script. Waves 49 and 99 also keep their first boss at element 15.
    uint32_t editableFor(int w) const {
        uint32_t m = 0;
        int last = Design::bossWave(w) ? 26 : 27;
        for (int i = 1; i <= last; ++i) m |= 1u << i;
        if (w % 50 == 49) m &= ~(1u << 15);
        return m;
    }

    // Returns an index, since a reference into objs would be lost when a later push makes the
    // vector grow.
    int newObj(int cell) {
        Obj o;
        o.cells.push_back(cell);
        tab.objs.push_back(o);
        tab.cellObj[cell] = int(tab.objs.size()) - 1;
        return int(tab.objs.size()) - 1;
    }
    void alias(int cell, int obj) {
        tab.objs[size_t(obj)].cells.push_back(cell);
        tab.cellObj[cell] = obj;
    }

    void makeObjects() {
        for (int w = 0; w < 50; ++w)
            for (int v = 0; v < 5; ++v) {
                // Wave 40 repeats wave 35 except in variant 3, and 49/2 repeats 49/0. The shared
                // object must exist already, which holds because waves and variants are visited in
                // rising order.
                if (w == 40 && v != 3) alias(w * 5 + v, tab.cellObj[35 * 5 + v]);
                else if (w == 49 && v == 2) alias(w * 5 + v, tab.cellObj[49 * 5 + 0]);
                else newObj(w * 5 + v);
            }
        // Runs after the first half is complete, because a second-half cell either joins an object
        // made there or records it as its model. Cell 90/3 is special: it drops the extra
        // "specail_1" of 40/3 and so equals 35/3.
        for (int w = 50; w < 100; ++w)
            for (int v = 0; v < 5; ++v) {
                int cell = w * 5 + v;
                if (d.same[w - 50][v]) alias(cell, tab.cellObj[(w - 50) * 5 + v]);
                else if (w == 90 && v == 3) alias(cell, tab.cellObj[35 * 5 + 3]);
                else tab.objs[size_t(newObj(cell))].base = tab.cellObj[(w - 50) * 5 + v];
            }
        for (int w = 0; w < 50; ++w)
            for (int v = 0; v < 5; ++v) {
                int a = tab.cellObj[w * 5 + v], b = tab.cellObj[(w + 50) * 5 + v];
                if (a == b) continue;
                tab.pairs.push_back({w, v, a, b});
                int p = int(tab.pairs.size()) - 1;
                tab.objs[size_t(a)].pairs.push_back(p);
                if (b != a) tab.objs[size_t(b)].pairs.push_back(p);
            }
        for (Obj& o : tab.objs) {
            int w = o.cells[0] / 5;
            o.editable = editableFor(w);
            Mask allowed = ~Mask{0};
            // A shared script must suit every wave that shows it, so only tokens common to all
            // those pools remain. Variants of wave 19 that are shared with wave 69 therefore
            // cannot hold "specail_1", and only 19/3, which has a replay of its own, can supply
            // it.
            for (int c : o.cells) allowed &= d.pool[c / 5];
            // Bosses, mids and the two tokens with fixed places are laid out by hand-written
            // rules, so a random choice must not bring in more of them.
            o.allowed = allowed & ~(bit(WAIT) | bit(SET) | bit(MID) | bit(BOSS) | bit(BIG) | bit(S27) | bit(SP9));
        }
    }

    void lockGiven() {
        for (const Given& g : kGiven) {
            Obj& o = tab.objs[size_t(tab.cellObj[g.wave * 5 + g.variant])];
            o.t = parseScript(g.tokens);
            // Keeps the object off the annealer's lists and makes layoutTwin leave it alone.
            o.locked = true;
        }
        // Wave 40 variant 3 is wave 35's sparsest script with one "specail_1" more, at element 23.
        Obj& o40 = tab.objs[size_t(tab.cellObj[40 * 5 + 3])];
        o40.t = tab.objs[size_t(tab.cellObj[35 * 5 + 3])].t;
        o40.t[23] = uint8_t(SP1);
        o40.locked = true;
        // Wave 49 variant 3 keeps a "specail_1" at element 14 that its replay 99/3 drops.
        Obj& o49 = tab.objs[size_t(tab.cellObj[49 * 5 + 3])];
        // 99/3 is 49/3 with a wait at element 14, so that element of the model must never move.
        o49.editable &= ~(1u << 14);
        tab.objs[size_t(tab.cellObj[99 * 5 + 3])].derivedFrom = tab.cellObj[49 * 5 + 3];
        // Wave 31 variant 2 is eleven "small_26" among twelve "specail_9"; only its order is free.
        tab.objs[size_t(tab.cellObj[31 * 5 + 2])].allowed = 0;
    }

    // A first layout of one first-half script: its tokens drawn from the pool, placed at random
    // positions that keep the pauses short.
    void layoutBase(int w, int v, Obj& o, Mask& uncovered, int variantsLeft, bool needSp1) {
        Script s{};
        s.fill(uint8_t(WAIT));
        s[29] = uint8_t(SET);
        if (Design::bossWave(w)) s[27] = uint8_t(w == 49 ? BIG : BOSS);
        if (w == 49) s[15] = uint8_t(BOSS);
        if (w == 49 && v == 3) s[14] = uint8_t(SP1);
        // Tokens already standing in s, which count towards the script's enemies and so leave
        // fewer to draw.
        int placedFixed = (Design::bossWave(w) ? 1 : 0) + (w == 49 ? 1 : 0) + (w == 49 && v == 3 ? 1 : 0);
        // Tokens whose number is fixed: the mid-bosses and the silent pauses.
        std::vector<int> tokens(size_t(d.mids[w][v]), MID);
        if (w == 31 && v == 2) {
            tokens.insert(tokens.end(), 11, small(26));
            tokens.insert(tokens.end(), 12, SP9);
        }
        // The only place where small_27 is dealt out; from here on it can change its element but
        // not its number.
        if (w == 34) tokens.insert(tokens.end(), v == 2 ? 5 : 3, S27);
        // What is left for free choice. For 34/2 that is 14 enemies less the boss, one mid and
        // five small_27, so 7.
        int k = d.count[w][v] - placedFixed - int(tokens.size());
        if (k > 0 && o.allowed == 0) {
            std::fprintf(stderr, "wave %d variant %d has nothing to spawn\n", w, v);
            std::exit(1);
        }
        std::vector<int> groups = chooseGroups(o, k, uncovered, variantsLeft, needSp1);
        tokens.insert(tokens.end(), groups.begin(), groups.end());
        placeTokens(w, o, s, tokens);
        o.t = s;
    }

    // k group tokens from what the object allows: a share of what the wave still lacks, a few more
    // kinds, and the rest spread over them with random weights ("specail_1" mostly stays single).
    std::vector<int> chooseGroups(const Obj& o, int k, Mask& uncovered, int variantsLeft, bool needSp1) {
        std::vector<int> cands;
        for (int t = 0; t < kTokens; ++t)
            if ((o.allowed >> t) & 1) cands.push_back(t);
        std::vector<int> chosen;
        auto take = [&](int t) {
            if (std::find(chosen.begin(), chosen.end(), t) == chosen.end()) chosen.push_back(t);
        };
        // Taken first so that the later cut to k tokens cannot remove it. Without it the shrinking
        // replay would have nothing to drop.
        if (needSp1) take(SP1);
        std::vector<int> lacking;
        for (int t : cands)
            if ((uncovered >> t) & 1) lacking.push_back(t);
        // Rounds up, so that the tokens still unused are spread over the variants to come: 8
        // lacking with 5 variants left gives 2 now, and the last variant is offered all that
        // remain.
        int share = (int(lacking.size()) + variantsLeft - 1) / std::max(1, variantsLeft);
        for (int i = 0; i < share && !lacking.empty(); ++i) {
            int j = rng.below(int(lacking.size()));
            take(lacking[size_t(j)]);
            lacking.erase(lacking.begin() + j);
        }
        // Between two and five kinds, but never more than there are candidates, since the loop
        // that follows draws until it has that many different ones.
        int target = std::min<int>({int(cands.size()), k, 2 + rng.below(4)});
        while (int(chosen.size()) < target) take(rng.pick(cands));
        if (int(chosen.size()) > k) chosen.resize(size_t(std::max(k, 0)));
        // Done after the cut, so a kind that was dropped for lack of room is still lacking for the
        // next variant.
        for (int t : chosen) uncovered &= ~bit(t);
        std::vector<double> weight;
        // The other weights lie between 0.3 and 1.3, so a repeated "specail_1" is rare and the
        // crowding penalty starts low.
        for (int t : chosen) weight.push_back(t == SP1 ? 0.02 : 0.3 + rng.unit());
        std::vector<int> mult(chosen.size(), 1);
        // Each kind already has one token, and the remaining k minus that many are drawn in
        // proportion to weight. With weights 0.5, 0.02 and 1.0, a draw of 0.51 passes the first,
        // leaves 0.01 and lands on the second.
        for (int r = int(chosen.size()); r < k; ++r) {
            double sum = 0;
            for (double x : weight) sum += x;
            double at = rng.unit() * sum;
            size_t j = 0;
            while (j + 1 < weight.size() && at >= weight[j]) at -= weight[j++];
            mult[j]++;
        }
        std::vector<int> out;
        for (size_t j = 0; j < chosen.size(); ++j) out.insert(out.end(), size_t(mult[j]), chosen[j]);
        return out;
    }

    // The first enemy at element 1, sometimes 2 or 3, the others anywhere the object allows, in
    // random order; a boss wave that always pauses before its boss keeps element 26 free.
    void placeTokens(int w, const Obj& o, Script& s, std::vector<int>& tokens) {
        // Removing element 26 here gives the listed waves their wait from the start, though the
        // annealer may still move an enemy there and pay for it.
        uint32_t free = o.editable & ~(Design::bossWave(w) && d.allWait26[w] ? 1u << 26 : 0u);
        std::vector<int> slots;
        for (int i = 1; i < kLen; ++i)
            if ((free >> i) & 1) slots.push_back(i);
        int e = int(tokens.size());
        double r = rng.unit();
        // Shares of 80, 17 and 3 percent, close to the targets of 386, 101 and 13 out of 500, so
        // the annealer has little to correct.
        int firstPos = r < 0.8 ? 1 : r < 0.97 ? 2 : 3;
        std::vector<int> pos;
        // Tries random sets of elements until no pause is longer than 5 waits. If 200 attempts do
        // not find one, the last set is used and the penalty takes over.
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::vector<int> avail;
            for (int i : slots)
                if (i > firstPos) avail.push_back(i);
            // A full script has no element to spare: 27 enemies on elements 1 to 27 fit only if
            // the first stands at 1, since starting at 2 leaves 25 places for the other 26.
            if (int(avail.size()) < e - 1 || !((free >> firstPos) & 1)) {
                firstPos = 1;
                continue;
            }
            pos.assign(1, firstPos);
            for (int j = 0; j < e - 1; ++j) {
                int x = rng.below(int(avail.size()));
                pos.push_back(avail[size_t(x)]);
                avail.erase(avail.begin() + x);
            }
            Script trial = s;
            // Any enemy token would do for this test, because only the positions of the waits
            // decide the length of a pause.
            for (int i : pos) trial[size_t(i)] = uint8_t(MID);
            if (computeStats(trial).maxRun <= 5) break;
        }
        // A Fisher-Yates shuffle. The random order comes from here, which is why the positions can
        // be sorted afterwards without loss.
        for (size_t j = tokens.size(); j-- > 1;) std::swap(tokens[j], tokens[size_t(rng.below(int(j) + 1))]);
        std::sort(pos.begin(), pos.end());
        for (size_t j = 0; j < pos.size(); ++j) s[size_t(pos[j])] = uint8_t(tokens[j]);
    }

    // A first replay: the model with its forbidden tokens replaced and enough pauses filled.
    void layoutTwin(const Pair& p) {
        Obj& b = tab.objs[size_t(p.base)];
        Obj& t = tab.objs[size_t(p.twin)];
        if (t.locked) return;
        int w2 = p.w + 50;
        Mask twinPool = d.pool[w2];
        Mask basePool = d.pool[p.w];
        t.t = b.t;
        // 99/3 needs no layout of its own, only the copy with element 14 silenced.
        if (t.derivedFrom >= 0) {
            t.t[14] = uint8_t(WAIT);
            return;
        }
        // ownTokens repeats a token as often as the model uses it, so picking from it keeps the
        // model's proportions; baseTokens has each common token once. Both leave out what the
        // twin's pool forbids, so a pick from either is a valid change.
        std::vector<int> ownTokens, baseTokens;
        for (int i = 1; i < 28; ++i) {
            int x = b.t[size_t(i)];
            if (isRetokenable(x) && ((twinPool >> x) & 1) && ((basePool >> x) & 1)) ownTokens.push_back(x);
        }
        for (int x = 0; x < kTokens; ++x)
            if (isRetokenable(x) && ((twinPool >> x) & 1) && ((basePool >> x) & 1)) baseTokens.push_back(x);
        std::vector<int> smalls;
        for (int x : baseTokens)
            if (isSmall(x)) smalls.push_back(x);
        if (ownTokens.empty()) ownTokens = baseTokens;
        int target = d.count[w2][p.v];
        int delta = target - d.count[p.w][p.v];
        // Repairs the tokens that the twin's pool no longer has. "specail_1" becomes a wait if the
        // replay must shrink and a group otherwise, while a lost small group or mid becomes a
        // small one.
        for (int i = 1; i < 28; ++i) {
            int x = t.t[size_t(i)];
            if (!isEnemy(x) || ((twinPool >> x) & 1)) continue;
            if (x == SP1) t.t[size_t(i)] = uint8_t(delta < 0 ? WAIT : rng.pick(ownTokens));
            else if ((isSmall(x) || x == MID) && !smalls.empty()) t.t[size_t(i)] = uint8_t(rng.pick(smalls));
        }
        auto enemies = [&] { return computeStats(t.t).enemy; };
        int guard = 0;
        // Needed when the twin must shrink but its pool still has "specail_1", as in wave 14: the
        // loop above changed nothing there, and one of those tokens is silenced here. Only
        // elements where the model has it may be used, as any other removal is invalid.
        while (enemies() > target && guard++ < 60) {
            std::vector<int> at;
            for (int i = 1; i < 28; ++i)
                if (b.t[size_t(i)] == SP1 && t.t[size_t(i)] != WAIT) at.push_back(i);
            if (at.empty()) break;
            t.t[size_t(rng.pick(at))] = uint8_t(WAIT);
        }
        guard = 0;
        // Fills pauses until the count is met. About 85 percent follow the model's own mixture and
        // the rest bring in other tokens that both pools hold.
        while (enemies() < target && guard++ < 60) {
            std::vector<int> at;
            for (int i = 1; i < 28; ++i)
                if (((t.editable >> i) & 1) && t.t[size_t(i)] == WAIT) at.push_back(i);
            if (at.empty()) break;
            t.t[size_t(rng.pick(at))] = uint8_t(rng.unit() < 0.85 ? rng.pick(ownTokens) : rng.pick(baseTokens));
        }
    }

    void placeAdded() {
        // The waves whose row has a '+'. The added token takes over an element where the model
        // waits and the replay already has an enemy, so the enemy count stays the same and the
        // change still counts as a fill.
        for (int w2 : {52, 55, 57, 58}) {
            int add = d.added[w2];
            std::vector<std::pair<int, int>> fills;  // (object, position)
            for (int v = 0; v < 5; ++v) {
                int o = tab.cellObj[w2 * 5 + v];
                const Obj& t = tab.objs[size_t(o)];
                // Shared scripts belong to the first half, where the added token is not in the
                // pool.
                if (t.base < 0 || t.locked) continue;
                const Obj& b = tab.objs[size_t(t.base)];
                for (int i = 1; i < 28; ++i)
                    if (b.t[size_t(i)] == WAIT && isEnemy(t.t[size_t(i)])) fills.push_back({o, i});
            }
            if (fills.empty()) continue;
            auto [o, i] = fills[size_t(rng.below(int(fills.size())))];
            tab.objs[size_t(o)].t[size_t(i)] = uint8_t(add);
        }
    }

    // The order matters: objects first, then the given scripts, then the free models, then the
    // replays copied from them, and the added tokens last, because they overwrite a filled pause.
    // The caches are built once all scripts stand.
    void build() {
        makeObjects();
        lockGiven();
        // Which first-half scripts must carry a "specail_1" for their replay to drop.
        bool needSp1[50][5] = {};
        for (int w = 0; w < 50; ++w)
            for (int v = 0; v < 5; ++v)
                if (!d.same[w][v] && d.count[w + 50][v] < d.count[w][v] && w != 49) needSp1[w][v] = true;
        for (int w = 0; w < 50; ++w) {
            // This wave's own free objects; the given scripts and those shared with wave 35 stay.
            auto laidOutHere = [&](const Obj& o) { return !o.locked && o.cells[0] / 5 == w; };
            // Pool tokens that no script of this wave uses yet. Locked scripts are taken off
            // first, so the free variants only have to bring in what those do not.
            Mask uncovered = d.pool[w];
            int left = 0;
            for (int v = 0; v < 5; ++v) {
                const Obj& o = tab.objs[size_t(tab.cellObj[w * 5 + v])];
                if (o.locked) uncovered &= ~computeStats(o.t).used;
                left += laidOutHere(o);
            }
            for (int v = 0; v < 5; ++v) {
                Obj& o = tab.objs[size_t(tab.cellObj[w * 5 + v])];
                // left includes the variant being laid out, so the last free one gets 1 and is
                // offered everything still lacking.
                if (laidOutHere(o)) layoutBase(w, v, o, uncovered, left--, needSp1[w][v]);
            }
        }
        for (const Pair& p : tab.pairs) layoutTwin(p);
        placeAdded();
        // 99/3 follows 49/3 and never moves on its own.
        for (Obj& o : tab.objs)
            if (o.derivedFrom >= 0) o.locked = true;
        tab.refreshAll();
    }
};

// ---------------------------------------------------------------- annealing
struct Annealer {
    Table& tab;
    Rng& rng;
    std::vector<int> freeBase, freeTwin;

    // The lists are drawn up once, so the table must be fully built, with its locks set, before
    // the annealer is made.
    Annealer(Table& t, Rng& r) : tab(t), rng(r) {
        for (size_t o = 0; o < tab.objs.size(); ++o) {
            const Obj& ob = tab.objs[o];
            if (ob.locked) continue;
            (ob.base >= 0 ? freeTwin : freeBase).push_back(int(o));
        }
    }

    // Draws from elements 1 to 27 until one is open, which gives every open element the same
    // chance.
    int randomEditable(const Obj& o) {
        for (;;) {
            int i = 1 + rng.below(27);
            if ((o.editable >> i) & 1) return i;
        }
    }
    // Picks evenly among the tokens of the mask other than not_, or gives -1 if there are none.
    // With tokens 5, 7 and 9 and k = 1, token 5 lowers k to 0 and token 7 is returned.
    int randomAllowed(Mask m, int not_) {
        m &= ~bit(not_);
        int n = __builtin_popcountll(m);
        if (n == 0) return -1;
        int k = rng.below(n);
        for (int t = 0; t < kTokens; ++t)
            if (((m >> t) & 1) && k-- == 0) return t;
        return -1;
    }
    // The replay of a first-half object, if it is free to follow its model.
    int followerOf(int o) {
        for (int p : tab.objs[size_t(o)].pairs) {
            const Pair& pr = tab.pairs[size_t(p)];
            // An object can also be the replay in a pair, and then it has no follower through that
            // pair.
            if (pr.base == o) return pr.twin;
        }
        return -1;
    }
    // Copies the whole model again and silences element 14, so the two cannot drift apart whatever
    // move was made.
    void syncDerived(int base) {
        for (size_t o = 0; o < tab.objs.size(); ++o)
            if (tab.objs[o].derivedFrom == base) {
                tab.objs[o].t = tab.objs[size_t(base)].t;
                tab.objs[o].t[14] = uint8_t(WAIT);
            }
    }

    // Scripts as they were before the current proposal. They are stored before the first write, so
    // run can undo a proposal at any point.
    std::vector<std::pair<int, Script>> saved;

    // One random change; returns the objects it touched, with their scripts as they were in saved.
    std::vector<int> propose() {
        bool onBase = freeTwin.empty() || rng.unit() < 0.5;
        int o = onBase ? rng.pick(freeBase) : rng.pick(freeTwin);
        Obj& ob = tab.objs[size_t(o)];
        std::vector<int> touched{o};
        int twin = onBase ? followerOf(o) : -1;
        saved.clear();
        saved.push_back({o, ob.t});
        if (twin >= 0) saved.push_back({twin, tab.objs[size_t(twin)].t});
        bool swap = rng.unit() < 0.55;
        if (swap) {
            int i = randomEditable(ob), j = randomEditable(ob);
            if (i == j || ob.t[size_t(i)] == ob.t[size_t(j)]) return {};
            // The replay gets the same swap at the same elements, so its differences move along
            // with the model. Swapping the model alone would break up to two elements of the pair
            // at once.
            std::swap(ob.t[size_t(i)], ob.t[size_t(j)]);
            if (twin >= 0) {
                Obj& tw = tab.objs[size_t(twin)];
                if (tw.derivedFrom == o) {
                    syncDerived(o);
                } else if (!tw.locked) {
                    std::swap(tw.t[size_t(i)], tw.t[size_t(j)]);
                } else {
                    return touched;
                }
                touched.push_back(twin);
            }
            return touched;
        }
        int i = randomEditable(ob);
        int old = ob.t[size_t(i)];
        // Waits, mids, bosses and the two tokens with fixed numbers can be swapped but not
        // exchanged for something else.
        if (!isRetokenable(old)) return {};
        int y = randomAllowed(ob.allowed, old);
        if (y < 0) return {};
        ob.t[size_t(i)] = uint8_t(y);
        if (twin >= 0) {
            Obj& tw = tab.objs[size_t(twin)];
            if (tw.derivedFrom == o) {
                syncDerived(o);
                touched.push_back(twin);
            } else if (!tw.locked) {
                // The replay follows only where it still holds the model's old token and its pool
                // has the new one. Otherwise it keeps its own, and the refreshed pair counts
                // decide what that costs.
                if (tw.t[size_t(i)] == old && ((tab.d.pool[tw.cells[0] / 5] >> y) & 1)) tw.t[size_t(i)] = uint8_t(y);
                touched.push_back(twin);
            }
        }
        return touched;
    }

    // Returns the penalty that is left, 0 being success, and stops early when it gets there.
    long run(long iterations) {
        long cur = tab.penalty();
        double temp = 6.0;
        for (long it = 0; it < iterations && cur > 0; ++it) {
            // Cools by 3 percent every 2000 steps, from 6 down to a floor of 0.15 reached after
            // about 242000 steps. Most of a full run is therefore spent at the floor, taking
            // little but equal or better tables.
            if (it % 2000 == 0) temp = std::max(0.15, temp * 0.97);
            std::vector<int> touched = propose();
            if (touched.empty()) {
                for (auto& [o, script] : saved) tab.objs[size_t(o)].t = script;
                continue;
            }
            // Copied before refresh overwrites them. A pair may be listed twice when both its
            // scripts were touched, which does no harm because both copies hold the same old
            // value.
            std::vector<Stats> oldStats;
            for (int o : touched) oldStats.push_back(tab.stats[size_t(o)]);
            std::vector<std::pair<int, PairStats>> oldPairs;
            for (int o : touched)
                for (int p : tab.objs[size_t(o)].pairs) oldPairs.push_back({p, tab.pairStats[size_t(p)]});
            for (int o : touched) tab.refresh(o);
            long next = tab.penalty();
            // Equal tables are accepted too, which lets the search drift across level ground. A
            // change that is worse by 10 passes with a chance of about 19 percent at temperature 6
            // and practically never at 0.15.
            if (next <= cur || rng.unit() < std::exp(double(cur - next) / temp)) {
                cur = next;
            } else {
                for (auto& [o, script] : saved) tab.objs[size_t(o)].t = script;
                // Scripts and caches must go back together, since the next penalty is computed
                // from the caches alone.
                for (size_t k = 0; k < touched.size(); ++k) tab.stats[size_t(touched[k])] = oldStats[k];
                for (auto& [p, ps] : oldPairs) tab.pairStats[size_t(p)] = ps;
            }
            if (it % 100000 == 0) std::fprintf(stderr, "iteration %ld: penalty %ld (t %.2f)\n", it, cur, temp);
        }
        return cur;
    }
};

// ---------------------------------------------------------------- writing the table
std::string writeTable(const Table& tab, uint64_t seed) {
    std::ostringstream out;
    out << "// The hundred waves, five variants each, thirty tokens a script (index wave * 5 + variant).\n"
           "// Written by tool_gen_waves (tools/gen_waves.cpp, seed "
        << seed
        << ").\n"
           "// Change the generator and run it again rather than editing scripts by hand: the table\n"
           "// test in tests/tools checks every rule the scripts must keep.\n"
           "#include \"content/waves/WaveTable.h\"\n\n"
           "namespace content {\n"
           "namespace {\n\n"
           "using T = game::WaveToken;\n"
           "// Short names keep a script on one line: W wait, SET set, MID mid, BOSS boss, BIG bigboss,\n"
           "// sN small_N, spN specail_N.\n"
           "constexpr T W = T::wait, SET = T::set, MID = T::mid, BOSS = T::boss, BIG = T::bigboss;\n";
    // Seven lines of four names cover small_0 to small_27; the special names below take lines of
    // four, four and two.
    for (int row = 0; row < 7; ++row) {
        out << "constexpr T ";
        for (int n = row * 4; n < row * 4 + 4; ++n)
            out << "s" << n << " = T::small_" << n << (n == row * 4 + 3 ? ";\n" : ", ");
    }
    for (int row = 0; row < 3; ++row) {
        out << "constexpr T ";
        int end = std::min(10, row * 4 + 4);
        for (int n = row * 4; n < end; ++n)
            out << "sp" << n << " = T::specail_" << n << (n == end - 1 ? ";\n" : ", ");
    }
    out << "\nconstexpr game::WaveScript kScripts[game::kWaveCount * game::kVariantCount] = {\n";
    for (int w = 0; w < 100; ++w) {
        out << "    // wave " << w << (Design::bossWave(w) ? (w % 50 == 49 ? ", big boss" : ", boss") : "") << "\n";
        for (int v = 0; v < 5; ++v) {
            const Script& s = tab.objs[size_t(tab.cellObj[w * 5 + v])].t;
            out << "    {";
            for (int i = 0; i < kLen; ++i) out << shortName(s[size_t(i)]) << (i + 1 < kLen ? ", " : "");
            out << "},\n";
        }
    }
    out << "};\n\n"
           "}  // namespace\n\n"
           "game::WaveTable waveTable() { return kScripts; }\n\n"
           "}  // namespace content\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : "content/waves/WaveTable.cpp";
    uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240611;
    Design design;
    // Each attempt starts afresh with the next seed and its own table, so nothing carries over
    // from one that got stuck.
    for (uint64_t attempt = 0; attempt < 20; ++attempt) {
        Rng rng(seed + attempt);
        Table tab(design);
        Builder{design, tab, rng}.build();
        std::fprintf(stderr, "seed %llu: first layout penalty %ld\n", (unsigned long long)(seed + attempt), tab.penalty());
        Annealer ann(tab, rng);
        long left = ann.run(4000000);
        if (left != 0) {
            std::fprintf(stderr, "seed %llu left penalty %ld:\n", (unsigned long long)(seed + attempt), left);
            // Called only for its printed list of the rules that are still broken; the number
            // itself is known already.
            tab.penalty(true);
            continue;
        }
        // The file is opened only once a table meets every rule, so a run that finds none leaves
        // the existing table as it was.
        std::ofstream file(path);
        // The seed that succeeded goes into the header. Given on the command line, it leads to the
        // same table at the first attempt.
        file << writeTable(tab, seed + attempt);
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fprintf(stderr, "wrote %s (seed %llu)\n", path.c_str(), (unsigned long long)(seed + attempt));
        return 0;
    }
    std::fprintf(stderr, "no seed met every rule\n");
    return 1;
}
