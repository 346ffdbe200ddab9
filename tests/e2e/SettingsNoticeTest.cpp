/*
 * Drives a headless game whose settings store cannot write to disk, and checks what the player
 * sees. A failed write must put one notice line on the overlay and leave the value readable from
 * memory, and a later failure must not raise the notice again. All the steps share one game, so
 * their order matters.
 */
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
size_t noticeLines(eng::Engine& e) {
    // Taking the overlay first throws away labels left by earlier frames, so the count covers just
    // the one beginFrame call below.
    e.module<eng::Renderer>()->overlay().take();
    e.module<app::SettingsNotice>()->beginFrame(e);
    size_t n = 0;
    for (const eng::OverlayLabel& l : e.module<eng::Renderer>()->overlay().take()) n += l.text == app::SettingsNotice::kText;
    return n;
}

TEST(SettingsNotice, AFailedWriteShowsOneLineForAFewSecondsAndTheGameGoesOnFromMemory) {
    testing_support::LogCapture log;
    testing_support::TempFolder tmp;
    // A folder where the settings file should be: the store cannot open it.
    std::filesystem::create_directories(tmp.file("settings.db"));
    app::Options o;
    o.headless = true;
    o.dataDir = tmp.path();
    std::string error;
    auto game = app::Game::create(o, error);
    ASSERT_TRUE(game) << error;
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

}  // namespace
