#pragma once
// The wave scripts' tokens, and the loading of one wave: its script and its enemy level.
//
// A wave script is 30 tokens that the wave director plays one per spawn interval. Element 0 and
// element 28 are always "wait", element 29 always "set", and "set" stands nowhere else, which is
// what keeps the director's token index within the script. The table itself is engine data
// (content/waves/WaveTable.h); the director hands it to WAVE.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

inline constexpr int kWaveCount = 100;
inline constexpr int kVariantCount = 5;
inline constexpr int kScriptLength = 30;
inline constexpr int kWaveTokenCount = 43;

// The spawn tokens, in the order of kWaveTokenNames. "specail" is the game's own spelling.
// "small_27" and "specail_9" have no group behind them: the director lets them pass like "wait".
enum class WaveToken : uint8_t {
    wait, set, mid, boss, bigboss, small_0, small_1, small_2, small_3, small_4, small_5, small_6,
    small_7, small_8, small_9, small_10, small_11, small_12, small_13, small_14, small_15,
    small_16, small_17, small_18, small_19, small_20, small_21, small_22, small_23, small_24,
    small_25, small_26, small_27, specail_0, specail_1, specail_2, specail_3, specail_4, specail_5,
    specail_6, specail_7, specail_8, specail_9,
};

// The token strings that the director compares, shared for the life of the process.
inline constexpr std::array<std::string_view, kWaveTokenCount> kWaveTokenNames = {
    "wait", "set", "mid", "boss", "bigboss", "small_0", "small_1", "small_2", "small_3", "small_4",
    "small_5", "small_6", "small_7", "small_8", "small_9", "small_10", "small_11", "small_12",
    "small_13", "small_14", "small_15", "small_16", "small_17", "small_18", "small_19", "small_20",
    "small_21", "small_22", "small_23", "small_24", "small_25", "small_26", "small_27",
    "specail_0", "specail_1", "specail_2", "specail_3", "specail_4", "specail_5", "specail_6",
    "specail_7", "specail_8", "specail_9",
};

// An id outside the vocabulary reads as "", which the director treats as a pause.
constexpr std::string_view tokenName(WaveToken t) {
    auto i = static_cast<size_t>(t);
    return i < kWaveTokenNames.size() ? kWaveTokenNames[i] : std::string_view{};
}

using WaveScript = std::array<WaveToken, kScriptLength>;
// The whole table: script (w, v) of wave index w and variant v at w * kVariantCount + v.
using WaveTable = std::span<const WaveScript>;
// The director's current script (its field waveStr), as token strings.
using WaveStr = std::array<std::string_view, kScriptLength>;

// What the director still has to do after WAVE returns.
enum class WaveLoad {
    ignored,  // an index outside 0..100 (or an unusable table): nothing was drawn or written
    loaded,   // waveStr holds the new script; the enemy level is set where the difficulty allows
    gameEnd,  // index 100: the last wave is over; the director starts its end routine GameEnd now
};

// The enemy level of wave index w (0..99) at difficulty Level: w / 5 + 1, plus 0, 4, 9 or 14 for
// difficulty 0, 1, 2 or 3. Any other difficulty has no level, and the old one stays.
std::optional<int> enemyLevelOf(int w, int Level);

// Loads wave index w into waveStr: one of the wave's five variants, drawn with the engine's random
// source (exactly one draw), and G_V_C::enemyLevel from the wave and G_V_C::Level. For w = 100 it
// draws and writes nothing and returns gameEnd, so the script of wave 99 stays in place; for any
// other w outside 0..99 it does nothing at all. The director calls it as game::WAVE(w, table,
// waveStr) from its own WAVE(w).
WaveLoad WAVE(int w, WaveTable table, WaveStr& waveStr);

}  // namespace game
