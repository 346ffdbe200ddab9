#pragma once
// The hangar menu overlay's titles, by language index; 0 and any index outside 1..4 read
// English. The gap in the Chinese titles is one ordinary space.
#include "game/screens/OptionsTexts.h"

namespace game::hangar_menu_texts {

using options_texts::pick;
using options_texts::Texts5;

inline constexpr Texts5 kDataTitle = {"DATA", "数 据", "數 據", "データ", "데이터"};
inline constexpr Texts5 kOptionsTitle = {"OPTION", "设 置", "設 置", "オプション", "선택권"};

}  // namespace game::hangar_menu_texts
