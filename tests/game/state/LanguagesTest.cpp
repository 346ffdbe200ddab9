/*
 * Checks that language numbers 1 to 4 pick the entry of that index in a five-entry table, while 0
 * and the numbers tried outside the table pick entry 0.
 */
#include "game/state/Languages.h"

#include <gtest/gtest.h>

#include <string_view>

namespace game {
namespace {

TEST(LanguagePicker, EveryIndexOutsideOneToFourReadsTheEnglishEntry) {
    constexpr language::Texts5 kTexts = {"en", "cn", "tw", "ja", "ko"};
    struct Case {
        int languageNum;
        std::string_view text;
    };
    const Case cases[] = {{0, "en"}, {1, "cn"}, {2, "tw"}, {3, "ja"}, {4, "ko"}, {5, "en"}, {-1, "en"}, {99, "en"}};
    for (const Case& c : cases) EXPECT_EQ(language::pick(kTexts, c.languageNum), c.text) << c.languageNum;
    // The same picker chooses any table by language, not only texts.
    constexpr language::ByLanguage<int> kGroups = {10, 11, 12, 13, 14};
    // Index 3 is the fourth entry, 13; 7 is past the end and falls back to entry 0, which is 10.
    EXPECT_EQ(language::pick(kGroups, 3), 13);
    EXPECT_EQ(language::pick(kGroups, 7), 10);
}

}  // namespace
}  // namespace game
