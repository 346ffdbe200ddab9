/*
 * Picks the battle's wording by language index, with English as the fallback.
 */
#include "game/battle/BattleTexts.h"

namespace game::battle_texts {

std::string_view pick(const Texts& texts, int languageNum) {
    // Indices start at 1, slots at 0; index 0 or 7 falls through to slot 2.
    if (languageNum == 1) return texts[0];
    if (languageNum == 2) return texts[1];
    return texts[2];
}

std::string waveBanner(int languageNum, int wave) {
    std::string n = std::to_string(wave);
    if (languageNum == 1 || languageNum == 2) return "第" + n + "波";
    return "WAVE " + n;
}

}  // namespace game::battle_texts
