#pragma once
// The battle's texts. The battle speaks simplified Chinese (language 1), traditional Chinese
// (language 2) and English; every other language index, Japanese and Korean included, reads the
// English texts. A trailing blank belongs to the text.
#include <array>
#include <string>
#include <string_view>

namespace game::battle_texts {

// One text in the battle's three languages, in the order simplified, traditional, English.
using Texts = std::array<std::string_view, 3>;

inline constexpr Texts kPauseTitle = {"暂停中\n补给商店 ", "暫停中\n補給商店 ", "PAUSED\nSupply store "};
inline constexpr Texts kDeathTitle = {"继 续?", "繼 續?", "CONTINUE?"};
inline constexpr Texts kComboPrefix = {"连续击落 ", "連續擊落 ", "COMBO "};
inline constexpr Texts kRewardSuffix = {" 水晶", " 水晶", " GEM"};
// The captions that rise from a power-up and from a ship that rammed an enemy. One Chinese
// caption serves both Chinese languages, so the two read alike.
inline constexpr Texts kPowerUpCaption = {"火力提升", "火力提升", "POWER UP"};
inline constexpr Texts kLostPowerCaption = {"火力下降", "火力下降", "POWER DOWN"};

// The entry of a table for a language index.
std::string_view pick(const Texts& texts, int languageNum);

// "WAVE 3", or "第3波" in both Chinese languages.
std::string waveBanner(int languageNum, int wave);

}  // namespace game::battle_texts
