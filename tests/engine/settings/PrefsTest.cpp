/*
 * Tests Prefs, the static front that passes reads, writes and batches to whichever SettingsStore
 * is installed. The installed pointer is shared by the whole process, so the fixture takes it out
 * first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/settings/Prefs.h"
#include "tests/engine/settings/SettingsTestSupport.h"

using eng::Prefs;
using eng::SettingsStore;
using namespace settings_test;

namespace {

struct SettingsPrefsTest : ::testing::Test {
    LogCapture log;
    TempFolder folder;
    // install() returns the store it replaces. Each test thus starts with none installed, and the
    // destructor can restore the old one.
    SettingsStore* before = Prefs::install(nullptr);
    ~SettingsPrefsTest() override { Prefs::install(before); }
};

TEST_F(SettingsPrefsTest, WithNoStoreInstalledReadsGiveTheDefaultAndWritesFailWithOneLogLine) {
    EXPECT_EQ(Prefs::getInt("gas", 12), 12);
    EXPECT_EQ(Prefs::getFloat("weizhi", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::getString("giftTime", "d"), "d");
    EXPECT_FALSE(Prefs::setInt("gas", 1));
    EXPECT_FALSE(Prefs::setFloat("weizhi", 1.0f));
    EXPECT_FALSE(Prefs::setString("giftTime", "x"));
    Prefs::Batch batch;
    EXPECT_FALSE(batch.commit());
    EXPECT_EQ(Prefs::getInt("gas", 12), 12);
    // All the calls above, reads and batch included, leave one error line between them.
    EXPECT_EQ(log.errorsMentioning("no settings store is installed"), 1);
}

TEST_F(SettingsPrefsTest, CallsGoToTheInstalledStore) {
    SettingsStore store(folder.file());
    EXPECT_EQ(Prefs::install(&store), nullptr);
    EXPECT_EQ(Prefs::store(), &store);
    EXPECT_TRUE(Prefs::setInt("gas", 42));
    EXPECT_TRUE(Prefs::setFloat("caozuolingmingdu", 1.5f));
    EXPECT_TRUE(Prefs::setString("giftTime", "2019-01-01 10:10:10"));
    EXPECT_EQ(store.getInt("gas"), 42);
    EXPECT_EQ(Prefs::getFloat("caozuolingmingdu"), 1.5f);
    // The key holds a float, so an int read gives the caller's 3 and not a rounded 1.5.
    EXPECT_EQ(Prefs::getInt("caozuolingmingdu", 3), 3);
    EXPECT_EQ(Prefs::getString("giftTime"), "2019-01-01 10:10:10");
    {
        Prefs::Batch sale;
        Prefs::setInt("gas", 0);
        Prefs::setInt("locker7", 1);
        EXPECT_TRUE(sale.commit());
    }
    Prefs::install(nullptr);
    SettingsStore reopened(folder.file());
    EXPECT_EQ(reopened.getInt("gas"), 0);
    EXPECT_EQ(reopened.getInt("locker7"), 1);
}

TEST_F(SettingsPrefsTest, AStoreThatGoesAwayUninstallsItself) {
    auto store = std::make_unique<SettingsStore>();
    Prefs::install(store.get());
    Prefs::setInt("gas", 5);
    // `store` was the installed one; a pointer left behind would dangle, and the read below would
    // use it.
    store.reset();
    EXPECT_EQ(Prefs::store(), nullptr);
    EXPECT_EQ(Prefs::getInt("gas", -1), -1);
}

}  // namespace
