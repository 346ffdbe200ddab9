#include "game/waves/WaveScripts.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// Added to the wave's own level by difficulty. The steps are 4, 5 and 5, not an even 5: the
// hardest difficulty starts at 15, not 16.
constexpr std::array<int, 4> kEnemyLevelOffset = {0, 4, 9, 14};

}  // namespace

std::optional<int> enemyLevelOf(int w, int Level) {
    if (Level < 0 || Level >= static_cast<int>(kEnemyLevelOffset.size())) return std::nullopt;
    return w / 5 + 1 + kEnemyLevelOffset[static_cast<size_t>(Level)];
}

WaveLoad WAVE(int w, WaveTable table, WaveStr& waveStr) {
    // Read as unsigned, so every negative index is out of range too.
    if (static_cast<uint32_t>(w) > static_cast<uint32_t>(kWaveCount)) return WaveLoad::ignored;
    // Past the last wave nothing is drawn and waveStr keeps wave 99's script, which still ends
    // with "set": the director keeps a valid script while its end routine leaves the battle.
    if (w == kWaveCount) return WaveLoad::gameEnd;
    if (table.size() != static_cast<size_t>(kWaveCount * kVariantCount)) {
        eng::log::skipOnce("WAVE", "", eng::str("the wave table holds ", table.size(), " scripts instead of ",
                                                kWaveCount * kVariantCount));
        return WaveLoad::ignored;
    }
    // A fresh draw at every wave, the first included; the variant is not remembered.
    int v = eng::rng().range(0, kVariantCount);
    const WaveScript& script = table[static_cast<size_t>(w * kVariantCount + v)];
    for (size_t i = 0; i < waveStr.size(); ++i) waveStr[i] = tokenName(script[i]);
    if (std::optional<int> level = enemyLevelOf(w, G_V_C::Level)) G_V_C::enemyLevel = *level;
    return WaveLoad::loaded;
}

}  // namespace game
