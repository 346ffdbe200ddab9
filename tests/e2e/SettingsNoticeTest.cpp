#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Runner.h"
#include "app/SettingsNotice.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

namespace {

// The labels the notice asks for in one frame's first stage.
size_t noticeLines(eng::Engine& e, app::SettingsNotice& notice, std::string_view text = app::SettingsNotice::text(0)) {
    e.module<eng::Renderer>()->overlay().take();
    notice.beginFrame(e);
    size_t n = 0;
    for (const eng::OverlayLabel& l : e.module<eng::Renderer>()->overlay().take()) n += l.text == text;
    return n;
}

// A headless game in the language of `lang`, its first frame run (the title picks the language).
std::unique_ptr<app::Game> gameIn(std::string lang) {
    app::Options o;
    o.headless = true;
    o.lang = std::move(lang);
    std::string error;
    auto game = app::Game::create(o, error);
    EXPECT_TRUE(game) << error;
    if (game) game->engine().step();
    return game;
}

// A store that cannot save from the start (here: no data folder is known) shows the notice in the
// first frame; one that saves shows nothing.
TEST(SettingsNotice, AStoreThatCannotSaveShowsOneLineForAFewSecondsAndTheGameGoesOnFromMemory) {
    testing_support::LogCapture log;
    testing_support::TempFolder tmp;
    auto game = gameIn("en_GB.UTF-8");
    ASSERT_TRUE(game);
    eng::Engine& e = game->engine();
    eng::SettingsStore saving(tmp.file("settings.db"));
    app::SettingsNotice quiet(saving);
    EXPECT_TRUE(saving.setInt("gas", 7));
    EXPECT_EQ(noticeLines(e, quiet), 0u);

    eng::SettingsStore unsaved{std::filesystem::path()};
    app::SettingsNotice notice(unsaved);
    EXPECT_EQ(noticeLines(e, notice), 1u) << "from the first frame";
    EXPECT_FALSE(unsaved.setInt("gas", 7));
    EXPECT_EQ(unsaved.getInt("gas"), 7) << "kept in memory";
    for (int f = 0; f < 60 * 7; ++f) e.step();
    EXPECT_EQ(noticeLines(e, notice), 0u) << "shown once, not for ever";
    EXPECT_FALSE(unsaved.setInt("gas", 8));
    EXPECT_EQ(noticeLines(e, notice), 0u) << "a later failure does not bring it back";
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
        auto game = gameIn(r.lang);
        ASSERT_TRUE(game);
        eng::SettingsStore unsaved{std::filesystem::path()};
        app::SettingsNotice notice(unsaved);
        EXPECT_EQ(noticeLines(game->engine(), notice, r.line), 1u) << r.lang;
    }
}

// Another program holds the store's lock: the game's write waits, no notice comes up, and a frame
// after the lock is gone puts the write in.
TEST(SettingsNotice, AWriteThatFindsTheStoreLockedGoesInOnALaterFrameOnceTheLockIsFree) {
    testing_support::LogCapture log;
    testing_support::TempFolder tmp;
    app::Options o;
    o.headless = true;
    o.dataDir = tmp.path();
    std::string error;
    auto game = app::Game::create(o, error);
    ASSERT_TRUE(game) << error;
    eng::Engine& e = game->engine();
    e.step();
    sqlite3* other = nullptr;
    sqlite3_open(eng::SettingsStore::fileIn(tmp.path()).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(eng::Prefs::setInt("gas", 77)) << "not in the file yet";
    EXPECT_EQ(eng::Prefs::getInt("gas"), 77);
    e.run(40);
    EXPECT_EQ(eng::Prefs::store()->pendingWrites(), 1u) << "still locked";
    EXPECT_EQ(noticeLines(e, *e.module<app::SettingsNotice>()), 0u) << "a wait is no failure to save";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    e.run(40);
    EXPECT_EQ(eng::Prefs::store()->pendingWrites(), 0u);
    EXPECT_EQ(eng::SettingsStore(eng::SettingsStore::fileIn(tmp.path())).getInt("gas"), 77);
}

}  // namespace
