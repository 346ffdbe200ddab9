#include <gtest/gtest.h>

#include <filesystem>

#include "app/Runner.h"
#include "app/SettingsNotice.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Prefs.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

namespace {

// The labels the notice asks for in one frame's first stage.
size_t noticeLines(eng::Engine& e, std::string_view text = app::SettingsNotice::text(0)) {
    e.module<eng::Renderer>()->overlay().take();
    e.module<app::SettingsNotice>()->beginFrame(e);
    size_t n = 0;
    for (const eng::OverlayLabel& l : e.module<eng::Renderer>()->overlay().take()) n += l.text == text;
    return n;
}

// A game whose settings file cannot be opened: a folder stands where the file should be.
std::unique_ptr<app::Game> gameOnABrokenStore(const testing_support::TempFolder& tmp, std::string lang) {
    std::filesystem::create_directories(tmp.file("settings.db"));
    app::Options o;
    o.headless = true;
    o.dataDir = tmp.path();
    o.lang = std::move(lang);
    std::string error;
    auto game = app::Game::create(o, error);
    EXPECT_TRUE(game) << error;
    return game;
}

TEST(SettingsNotice, AFailedWriteShowsOneLineForAFewSecondsAndTheGameGoesOnFromMemory) {
    testing_support::LogCapture log;
    testing_support::TempFolder tmp;
    auto game = gameOnABrokenStore(tmp, "en_GB.UTF-8");
    ASSERT_TRUE(game);
    eng::Engine& e = game->engine();
    e.step();
    EXPECT_EQ(noticeLines(e), 0u) << "nothing failed yet";
    EXPECT_FALSE(eng::Prefs::store()->setInt("gas", 7));
    EXPECT_EQ(eng::Prefs::store()->getInt("gas"), 7) << "kept in memory";
    e.step();
    EXPECT_EQ(noticeLines(e), 1u);
    for (int f = 0; f < 60 * 7; ++f) e.step();
    EXPECT_EQ(noticeLines(e), 0u) << "shown once, not for ever";
    EXPECT_FALSE(eng::Prefs::store()->setInt("gas", 8));
    EXPECT_EQ(noticeLines(e), 0u) << "a later failure does not bring it back";
}

TEST(SettingsNotice, TheLineSpeaksTheLanguageThatTheTitlePicked) {
    testing_support::LogCapture log;
    struct Row {
        const char* lang;
        const char* line;
    };
    const Row rows[] = {
        {"zh_CN.UTF-8", "设置无法保存：更改只保留到游戏退出"},
        {"zh_TW.UTF-8", "設定無法儲存：變更只保留到遊戲結束"},
        {"ja_JP.UTF-8", "設定を保存できません：変更はゲーム終了まで有効です"},
        {"ko_KR.UTF-8", "설정을 저장할 수 없습니다: 변경 사항은 게임을 끝낼 때까지만 유지됩니다"},
    };
    for (const Row& r : rows) {
        testing_support::TempFolder tmp;
        auto game = gameOnABrokenStore(tmp, r.lang);
        ASSERT_TRUE(game);
        eng::Engine& e = game->engine();
        e.step();
        EXPECT_FALSE(eng::Prefs::store()->setInt("gas", 7));
        e.step();
        EXPECT_EQ(noticeLines(e, r.line), 1u) << r.lang;
    }
}

}  // namespace
