#pragma once
// Texts of the screens outside the battle in the game's five languages, by language index:
// 0 English, 1 simplified Chinese, 2 traditional Chinese, 3 Japanese, 4 Korean.
#include <array>
#include <cstddef>
#include <string_view>

namespace game::screen_texts {

using Texts5 = std::array<std::string_view, 5>;

// The entry for a language index; 0 and any index outside 1..4 read the English one.
constexpr std::string_view pick(const Texts5& texts, int languageNum) {
    return languageNum >= 1 && languageNum <= 4 ? texts[static_cast<size_t>(languageNum)] : texts[0];
}

}  // namespace game::screen_texts
