/*
 * Checks the named settings keys: the literal each stands for, the type and default it is read
 * with, and the locker keys derived from ship ids. The fixture installs an empty store that lives
 * in memory for each test and puts the previous one back, so real settings are neither read nor
 * changed. Values are written through the keys and read back both through them and through Prefs
 * with the bare literal, which ties the constants to the stored names.
 */
#include "game/state/SettingsKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/settings/Prefs.h"
#include "tests/engine/support/LogCapture.h"

namespace game {
namespace {

class SettingsKeysStore : public ::testing::Test {
protected:
    // The previous store is kept for TearDown, which runs before store_ is destroyed; Prefs
    // therefore never refers to a store that is gone.
    void SetUp() override { previous_ = eng::Prefs::install(&store_); }
    void TearDown() override { eng::Prefs::install(previous_); }
    eng::SettingsStore store_;  // memory only
    eng::SettingsStore* previous_ = nullptr;
    testing_support::LogCapture log_;
};

TEST_F(SettingsKeysStore, aKeyNeverWrittenReadsAsTheDefaultItsReaderPasses) {
    EXPECT_EQ(keys::gas.read(), 0);
    EXPECT_EQ(keys::caozuolingmingdu.read(), 0.0f) << "0 counts as unset for the control mode";
    EXPECT_EQ(keys::giftTime.read(), "");
    // The default belongs to the call and is not stored: the first read returns 0, and the next
    // one still finds nothing and returns 1.
    EXPECT_EQ(keys::data_games.read(0), 0) << "the battle's reading on a fresh install";
    EXPECT_EQ(keys::data_games.read(1), 1) << "the statistics page's reading: no division by zero";
}

TEST_F(SettingsKeysStore, eachKeyKeepsAValueOfItsOwnType) {
    ASSERT_TRUE(keys::gas.write(1234));
    ASSERT_TRUE(keys::caozuolingmingdu.write(1.5f));
    ASSERT_TRUE(keys::giftTime.write("2019-01-01 10:10:10"));
    EXPECT_EQ(keys::gas.read(), 1234);
    EXPECT_EQ(keys::caozuolingmingdu.read(), 1.5f);
    EXPECT_EQ(keys::giftTime.read("unset"), "2019-01-01 10:10:10");
    EXPECT_EQ(eng::Prefs::getInt("gas", -1), 1234) << "the constant is the stored literal";
    // A value is not converted between types. The integer 1234 is there, yet a float read of the
    // same key returns its own default.
    EXPECT_EQ(eng::Prefs::getFloat("gas", -1.0f), -1.0f) << "read as another type it is the default";
}

TEST_F(SettingsKeysStore, keysAreTheLiteralsEarlierSavesUsed) {
    struct Case {
        std::string_view constant;
        const char* literal;
    };
    // Changing one of these literals would leave the values in existing saves under a name that is
    // no longer read, and players would see defaults instead.
    const Case cases[] = {
        {keys::gas.name, "gas"},
        {keys::bestScore.name, "bestScore"},
        {keys::data_games.name, "data_games"},
        {keys::showads.name, "showads"},
        {keys::boom.name, "boom"},
        {keys::numfh.name, "numfh"},
        {keys::numzf.name, "numzf"},
        {keys::numfc.name, "numfc"},
        {keys::weizhi.name, "weizhi"},
        {keys::nandu.name, "nandu"},
        {keys::upgrade119.name, "upgrade119"},
        {keys::guanzhu10W.name, "guanzhu10W"},
        {keys::giftTime.name, "giftTime"},
        {keys::hongbao20201.name, "hongbao20201"},
        {keys::hongbao20202.name, "hongbao20202"},
        {keys::hongbao20203.name, "hongbao20203"},
        {keys::data_singlegem.name, "data_singlegem"},
        {keys::data_totalgem.name, "data_totalgem"},
        {keys::data_wavetop.name, "data_wavetop"},
        {keys::data_wavetotal.name, "data_wavetotal"},
        {keys::data_kills.name, "data_kills"},
        {keys::data_killstotal.name, "data_killstotal"},
        {keys::data_deathtotal.name, "data_deathtotal"},
        {keys::data_timemax.name, "data_timemax"},
        {keys::data_timetotal.name, "data_timetotal"},
        {keys::pp.name, "pp"},
        {keys::guide.name, "guide"},
        {keys::caozuolingmingdu.name, "caozuolingmingdu"},
        {keys::sounds.name, "sounds"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.constant, c.literal);
}

TEST_F(SettingsKeysStore, keysAreComparedExactly) {
    ASSERT_TRUE(keys::bestScore.write(900));
    // Differing only in case makes a different key, so the 900 stored above is not found and the
    // default comes back.
    EXPECT_EQ(eng::Prefs::getInt("bestscore", 0), 0);
    EXPECT_EQ(eng::Prefs::getInt("BestScore", 0), 0);
}

TEST_F(SettingsKeysStore, lockerKeysAreTheWordFollowedByTheShipIdAndShip19HasNone) {
    struct Case {
        int shipId;
        const char* name;
    };
    // Ids run from 0 to 21 with a gap at 19. The last three cases lie in the gap, below the range
    // and above it, and give an empty name.
    const Case cases[] = {{0, "locker0"}, {7, "locker7"}, {18, "locker18"}, {20, "locker20"}, {21, "locker21"},
                          {19, ""},       {-1, ""},       {22, ""}};
    for (const Case& c : cases) EXPECT_EQ(lockerKeyName(c.shipId), c.name) << c.shipId;
    // Three of the eight ids have no key, and each logs one line; the five valid ones must log
    // nothing.
    EXPECT_EQ(log_.lines.size(), 3u) << "each id without a key says why";
}

TEST_F(SettingsKeysStore, ownershipOfShipsIsStoredUnderTheirLockerKeys) {
    ASSERT_TRUE(writeLocker(7, 1));
    EXPECT_EQ(readLocker(7), 1);
    EXPECT_EQ(eng::Prefs::getInt("locker7", 0), 1);
    // Owning ship 7 leaves its neighbour at the default of 0.
    EXPECT_EQ(readLocker(8), 0);

    // A write for an id without a key reports failure and stores nothing, and a read returns the
    // default it was given: 5 here, or 0 when none is passed, as for -3 below.
    EXPECT_FALSE(writeLocker(19, 1)) << "there is no ship 19 to own";
    EXPECT_EQ(readLocker(19, 5), 5);
    EXPECT_EQ(eng::Prefs::getInt("locker19", 0), 0);
    EXPECT_FALSE(writeLocker(22, 1));
    EXPECT_EQ(readLocker(-3), 0);
}

}  // namespace
}  // namespace game
