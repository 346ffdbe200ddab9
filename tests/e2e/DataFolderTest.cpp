// The game's data folder under the data home: a folder of the former name is taken over once,
// whole, and never at the cost of the one already in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameName.h"
#include "engine/settings/SettingsStore.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Walks one temporary home through its states in order, each step building on what the last left
// on disk: neither folder, only the former one, then both, and at the end no home at all.
std::string readAll(const fs::path& p) {
    std::ifstream f(p);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(DataFolder, TheFormerFolderIsTakenOverWithEverythingInItOnceAndOnlyWhenTheNewOneIsMissing) {
    testing_support::LogCapture log;
    testing_support::TempFolder home;
    const fs::path former = fs::path(home.path()) / "brakmoor";
    const fs::path folder = fs::path(home.path()) / "corvane";

    EXPECT_EQ(app::dataFolderIn(home.path()), folder) << "a first start ever";
    EXPECT_FALSE(fs::exists(folder)) << "the store makes the folder when it first writes";

    {
        // The inner scope ends the store's life before the folder is taken over, so this object no
        // longer holds the file when it moves.
        eng::SettingsStore old(eng::SettingsStore::fileIn(former));
        ASSERT_TRUE(old.setInt("gas", 4321));
    }
    std::ofstream(former / "brakmoor.log") << "the last run's lines\n";
    EXPECT_EQ(app::dataFolderIn(home.path()), folder);
    EXPECT_FALSE(fs::exists(former));
    EXPECT_EQ(eng::SettingsStore(eng::SettingsStore::fileIn(folder)).getInt("gas"), 4321) << "the bank came along";
    EXPECT_EQ(readAll(folder / "brakmoor.log"), "the last run's lines\n");

    // Both folders exist from here on, so a second takeover would show as a changed stray file or
    // a lost bank.
    fs::create_directories(former);
    std::ofstream(former / "settings.db") << "a stray copy";
    EXPECT_EQ(app::dataFolderIn(home.path()), folder) << "the folder in use wins";
    EXPECT_EQ(readAll(former / "settings.db"), "a stray copy") << "and the other is left alone";
    EXPECT_EQ(eng::SettingsStore(eng::SettingsStore::fileIn(folder)).getInt("gas"), 4321);

    // The result must be an empty path, not a bare folder name that would resolve against the
    // working directory.
    EXPECT_EQ(app::dataFolderIn(""), fs::path()) << "no data home known";
}

}  // namespace
