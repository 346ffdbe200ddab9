#pragma once
// The game's five languages, by the language index `languageNum`: 0 English, 1 simplified
// Chinese, 2 traditional Chinese, 3 Japanese, 4 Korean. Every table by language is in that order.
#include <array>
#include <cstddef>
#include <string_view>

namespace game::language {

inline constexpr int kCount = 5;

template <class T>
using ByLanguage = std::array<T, kCount>;
using Texts5 = ByLanguage<std::string_view>;

// The entry for a language index; 0 and any index outside 1..4 read the English one.
template <class T>
constexpr T pick(const ByLanguage<T>& byLanguage, int languageNum) {
    return languageNum >= 1 && languageNum < kCount ? byLanguage[static_cast<size_t>(languageNum)] : byLanguage[0];
}

}  // namespace game::language
