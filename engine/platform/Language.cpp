/*
 * Maps locale strings to the platform's fixed language names. A locale is cut into lower-case
 * parts and matched against an ordered table, with English when no row fits. Separate helpers read
 * the locale from the environment, look up a language name in any case, and judge whether text has
 * the form of a locale. The returned names view constants, so they outlive the text passed in.
 */
#include "engine/platform/Language.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {
// Checked top to bottom; the first row whose language matches and whose tag ("" for any) is
// one of the locale's region or script parts wins.
struct LocaleRow {
    std::string_view lang;
    std::string_view tag;
    std::string_view name;
};
// The zh row with an empty tag must stay after the tagged ones, or it would win over them all.
constexpr LocaleRow kLocaleRows[] = {
    {"zh", "tw", language::kChineseTraditional},
    {"zh", "hk", language::kChineseTraditional},
    {"zh", "mo", language::kChineseTraditional},
    {"zh", "hant", language::kChineseTraditional},
    {"zh", "cn", language::kChineseSimplified},
    {"zh", "sg", language::kChineseSimplified},
    {"zh", "hans", language::kChineseSimplified},
    {"zh", "", language::kChinese},
    {"ja", "", language::kJapanese},
    {"ko", "", language::kKorean},
};

constexpr std::string_view kNames[] = {
    language::kEnglish,  language::kChinese,  language::kChineseSimplified, language::kChineseTraditional,
    language::kJapanese, language::kKorean,
};

// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}: the language, then the region and script parts.
std::vector<std::string> localeParts(std::string_view locale) {
    // Starts with one empty part, so parts[0] exists even for an empty locale.
    std::vector<std::string> parts(1);
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        if (c == '_' || c == '-')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return parts;
}

bool hasTag(const std::vector<std::string>& parts, std::string_view tag) {
    if (tag.empty()) return true;
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] == tag) return true;
    return false;
}

bool allAlpha(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view languageFromLocale(std::string_view locale) {
    auto parts = localeParts(locale);
    // "zh_CN.UTF-8" gives the parts zh and cn: the four Traditional rows fail on their tag, and
    // the cn row answers.
    for (const LocaleRow& row : kLocaleRows)
        if (parts[0] == row.lang && hasTag(parts, row.tag)) return row.name;
    return language::kEnglish;
}

std::string localeFromEnvironment() {
    // A variable that is set but empty is passed over like an unset one.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}

std::string_view languageName(std::string_view name) {
    for (std::string_view n : kNames)
        if (equalsNoCase(n, name)) return n;
    return {};
}

bool looksLikeLocale(std::string_view text) {
    size_t end = text.find_first_of(".@");
    std::string_view main = text.substr(0, end);
    // Tested before the length rule, which would refuse both names: one letter is too short and
    // five are too many.
    if (equalsNoCase(main, "C") || equalsNoCase(main, "POSIX")) return true;
    size_t sep = main.find_first_of("_-");
    std::string_view lang = main.substr(0, sep);
    // This keeps out ordinary words: "English" has seven letters before any separator.
    if (lang.size() < 2 || lang.size() > 3 || !allAlpha(lang)) return false;
    if (sep == std::string_view::npos) return true;
    std::string_view rest = main.substr(sep + 1);
    for (char c : rest)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    // A separator with nothing after it, as in "zh_", is refused.
    return !rest.empty();
}

}  // namespace eng
