#pragma once
// The system language, by the platform's fixed language names. On the desktop it comes from the
// locale: LC_ALL, then LC_MESSAGES, then LANG (the first one set and not empty).
#include <string>
#include <string_view>

namespace eng {

namespace language {
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChinese = "Chinese";  // Chinese with no region or script given
inline constexpr std::string_view kChineseSimplified = "ChineseSimplified";
inline constexpr std::string_view kChineseTraditional = "ChineseTraditional";
inline constexpr std::string_view kJapanese = "Japanese";
inline constexpr std::string_view kKorean = "Korean";
}  // namespace language

// "zh_CN.UTF-8" -> ChineseSimplified, "zh_TW" or "zh_HK" -> ChineseTraditional, "ja_JP" ->
// Japanese, "ko" -> Korean; anything else, "C" and "" included, -> English. Case does not matter;
// '-' may stand for '_'.
std::string_view languageFromLocale(std::string_view locale);

// The locale that decides the language, or "" when none of the variables is set.
std::string localeFromEnvironment();

// The name above that `name` spells in any case ("japanese" -> Japanese), or "" for none.
std::string_view languageName(std::string_view name);
// ASCII letters compared without case.
bool equalsNoCase(std::string_view a, std::string_view b);
// Two or three letters, then optional "_Region", ".codeset" and "@modifier" parts; or the
// portable locales "C" and "POSIX" (any case, with an optional codeset), which read as English.
bool looksLikeLocale(std::string_view text);

}  // namespace eng
