/*
 * Checks how the platform settles on a language name: a locale string is mapped to a name, the
 * locale variables of the environment supply that string in a fixed priority, and an override set
 * by the program goes before them. LocaleEnv changes the process environment for the length of a
 * scope, so each test states the variables it depends on and leaves the environment as it found
 * it. The last test looks at how the platform module is reached and what kind it reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Core.h"
#include "engine/platform/Language.h"
#include "engine/platform/Platform.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using testing_support::LogCapture;

namespace {

TEST(Language, LocalesMapToThePlatformsLanguageNames) {
    struct Row {
        const char* locale;
        std::string_view name;
    };
    // For Chinese the region or script picks the variant, and a bare zh stays plain Chinese. Case,
    // the separator and an encoding suffix make no difference. The language part has to match as a
    // whole, so zhx and jap fall through to English.
    const Row rows[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK.Big5HKSCS", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh_Hant_TW", "ChineseTraditional"},
        {"ZH_tw", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},
        {"ja", "Japanese"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"en_US.UTF-8", "English"},
        {"fr_FR@euro", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"zhx_CN", "English"},
        {"jap", "English"},
    };
    for (const Row& r : rows) EXPECT_EQ(languageFromLocale(r.locale), r.name) << r.locale;
}

// Sets the three locale variables for one test and puts them back afterwards.
class LocaleEnv {
public:
    LocaleEnv(const char* all, const char* messages, const char* lang) {
        // The old values are read before the first set, and copied into strings, because setenv
        // and unsetenv may invalidate the pointer getenv returned.
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kVars[i]);
            saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        set(0, all);
        set(1, messages);
        set(2, lang);
    }
    ~LocaleEnv() {
        // A variable that did not exist before is removed again rather than left behind as an
        // empty one.
        for (int i = 0; i < 3; ++i) set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Null removes the variable, while a string is stored as given, so a row can tell unset from
    // empty. The 1 makes setenv overwrite an existing value.
    static void set(int i, const char* v) {
        if (v)
            setenv(kVars[i], v, 1);
        else
            unsetenv(kVars[i]);
    }
    std::optional<std::string> saved_[3];
};

TEST(Language, LcAllWinsOverLcMessagesWhichWinsOverLangAndEmptyCountsAsUnset) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        std::string_view name;
    };
    const Row rows[] = {
        {"ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8", "Japanese"},
        {nullptr, "ko_KR.UTF-8", "zh_CN.UTF-8", "Korean"},
        {"", "", "zh_TW.UTF-8", "ChineseTraditional"},
        {nullptr, nullptr, nullptr, "English"},
    };
    // One engine serves all rows while the environment changes under it, so the language has to be
    // worked out at the call and not kept from an earlier one.
    Engine engine;
    for (const Row& r : rows) {
        LocaleEnv env(r.all, r.messages, r.lang);
        EXPECT_EQ(platform().systemLanguage(), r.name) << (r.lang ? r.lang : "-");
    }
}

TEST(Language, TheOverrideTakesANameOrALocaleAndRefusesAnythingElse) {
    LogCapture log;
    // Korean lies beneath the override, a language none of the overrides below choose, so falling
    // back to the environment is visible in the result.
    LocaleEnv env("ko_KR.UTF-8", nullptr, nullptr);
    Engine engine;
    Platform& p = platform();
    EXPECT_TRUE(p.setLanguageOverride("ChineseTraditional"));
    EXPECT_EQ(p.systemLanguage(), "ChineseTraditional");
    EXPECT_TRUE(p.setLanguageOverride("zh_CN.UTF-8"));
    EXPECT_EQ(p.systemLanguage(), "ChineseSimplified");
    EXPECT_FALSE(p.setLanguageOverride("Klingon"));
    EXPECT_FALSE(p.setLanguageOverride("C++"));
    EXPECT_EQ(p.systemLanguage(), "ChineseSimplified") << "a refused value keeps the last one";
    // The two refused values account for the two messages; the accepted ones add none.
    EXPECT_EQ(log.count("neither a language name nor a locale"), 2u);
    EXPECT_TRUE(p.setLanguageOverride("japanese"));
    EXPECT_EQ(p.systemLanguage(), "Japanese") << "a name in any case";
    for (const char* portable : {"C", "c.utf8", "POSIX"}) {
        EXPECT_TRUE(p.setLanguageOverride(portable));
        EXPECT_EQ(p.systemLanguage(), "English") << portable;
    }
    EXPECT_TRUE(p.setLanguageOverride(""));
    EXPECT_EQ(p.systemLanguage(), "Korean");
}

TEST(PlatformKind, TheDesktopBuildIsNeitherPhone) {
    Engine engine;
    EXPECT_EQ(platform().kind(), PlatformKind::Desktop);
    EXPECT_EQ(&platform(), engine.module<Platform>()) << "added once, on first use";
}

}  // namespace
