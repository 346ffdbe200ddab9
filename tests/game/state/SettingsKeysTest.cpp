/*
 * Checks the typed settings keys against an in-memory store: their defaults, their types, their
 * exact spelling and the ownership keys of the ships. The fixture installs its own empty store in
 * Prefs and puts the earlier one back, so what a test writes stays out of other tests. Several
 * tests write through a key and read through plain Prefs calls, which ties the constant to the
 * text under which the value is stored.
 */
#include "game/state/SettingsKeys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string>

#include "engine/settings/Prefs.h"
#include "game/state/KeyTable.h"
#include "tests/engine/support/LogCapture.h"

namespace game {
namespace {

class SettingsKeysStore : public ::testing::Test {
protected:
    // install returns the store it replaces. TearDown has to hand that one back, because store_ is
    // a member and is destroyed with the fixture.
    void SetUp() override { previous_ = eng::Prefs::install(&store_); }
    void TearDown() override { eng::Prefs::install(previous_); }
    eng::SettingsStore store_;  // memory only
    eng::SettingsStore* previous_ = nullptr;
    testing_support::LogCapture log_;
};

TEST_F(SettingsKeysStore, AKeyNeverWrittenReadsAsTheDefaultItsReaderPasses) {
    EXPECT_EQ(keys::gas.read(), 0);
    EXPECT_EQ(keys::caozuolingmingdu.read(), 0.0f) << "0 counts as unset for the control mode";
    EXPECT_EQ(keys::giftTime.read(), "");
    // The default belongs to the reader, not to the key: the same unwritten key reads as 0 or 1
    // depending on the argument, so code that divides by the count can ask for 1.
    EXPECT_EQ(keys::data_games.read(0), 0) << "the battle's reading on a fresh install";
    EXPECT_EQ(keys::data_games.read(1), 1) << "the statistics page's reading: no division by zero";
}

TEST_F(SettingsKeysStore, EachKeyKeepsAValueOfItsOwnType) {
    ASSERT_TRUE(keys::gas.write(1234));
    ASSERT_TRUE(keys::caozuolingmingdu.write(1.5f));
    ASSERT_TRUE(keys::giftTime.write("2019-01-01 10:10:10"));
    EXPECT_EQ(keys::gas.read(), 1234);
    EXPECT_EQ(keys::caozuolingmingdu.read(), 1.5f);
    EXPECT_EQ(keys::giftTime.read("unset"), "2019-01-01 10:10:10");
    EXPECT_EQ(eng::Prefs::getInt("gas", -1), 1234) << "the constant is the stored literal";
    // The store keeps the type with the value: a float read of the integer 1234 gives the -1
    // passed in, not 1234.0.
    EXPECT_EQ(eng::Prefs::getFloat("gas", -1.0f), -1.0f) << "read as another type it is the default";
}

// Saves already hold these texts with these types: a renamed or retyped key would lose the
// player's data without a word. Written out by hand, so that a change to the key list shows here.
TEST_F(SettingsKeysStore, KeysAreTheLiteralsAndTypesEarlierSavesUsed) {
    struct Case {
        const char* literal;
        KeyType type;
    };
    const Case cases[] = {
        {"gas", KeyType::Int},
        {"bestScore", KeyType::Int},
        {"data_games", KeyType::Int},
        {"showads", KeyType::Int},
        {"boom", KeyType::Int},
        {"numfh", KeyType::Int},
        {"numzf", KeyType::Int},
        {"numfc", KeyType::Int},
        {"weizhi", KeyType::Float},
        {"nandu", KeyType::Int},
        {"upgrade119", KeyType::Int},
        {"guanzhu10W", KeyType::Int},
        {"giftTime", KeyType::String},
        {"hongbao20201", KeyType::Int},
        {"hongbao20202", KeyType::Int},
        {"hongbao20203", KeyType::Int},
        {"data_singlegem", KeyType::Int},
        {"data_totalgem", KeyType::Int},
        {"data_wavetop", KeyType::Int},
        {"data_wavetotal", KeyType::Int},
        {"data_kills", KeyType::Int},
        {"data_killstotal", KeyType::Int},
        {"data_deathtotal", KeyType::Int},
        {"data_timemax", KeyType::Int},
        {"data_timetotal", KeyType::Int},
        {"pp", KeyType::Int},
        {"guide", KeyType::Int},
        {"caozuolingmingdu", KeyType::Float},
        {"sounds", KeyType::Int},
        {"a", KeyType::Float},
        {"b", KeyType::Int},
        {"c", KeyType::String},
    };
    const std::span<const KeyInfo> table = keyTable();
    // A mismatch has to end the test, because the loop runs to the table's size and would read
    // past the end of cases if the table were longer. Entries are compared by position, so
    // reordering the key list shows up as well.
    ASSERT_EQ(table.size(), std::size(cases)) << "a key was added to or dropped from the list";
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, cases[i].literal) << i;
        EXPECT_EQ(table[i].type, cases[i].type) << cases[i].literal;
        // The lookup by name has to agree with the table entry just checked.
        EXPECT_EQ(keyType(cases[i].literal), cases[i].type) << cases[i].literal;
    }
    EXPECT_EQ(keys::gas.name, "gas") << "the constant is named as the stored key";
    EXPECT_EQ(keys::caozuolingmingdu.name, "caozuolingmingdu");
}

TEST_F(SettingsKeysStore, KeysAreComparedExactly) {
    ASSERT_TRUE(keys::bestScore.write(900));
    EXPECT_EQ(eng::Prefs::getInt("bestscore", 0), 0);
    EXPECT_EQ(eng::Prefs::getInt("BestScore", 0), 0);
}

TEST_F(SettingsKeysStore, LockerKeysAreTheWordFollowedByTheShipIdAndShip19HasNone) {
    struct Case {
        int shipId;
        const char* name;
    };
    // Ids run from 0 to 21 with a gap at 19, and an id without a key gives an empty name. The last
    // two cases lie one step outside either end.
    const Case cases[] = {{0, "locker0"}, {7, "locker7"}, {18, "locker18"}, {20, "locker20"}, {21, "locker21"},
                          {19, ""},       {-1, ""},       {22, ""}};
    for (const Case& c : cases) EXPECT_EQ(lockerKeyName(c.shipId), c.name) << c.shipId;
    // The three lines belong to 19, -1 and 22; the five ids with a key log nothing.
    EXPECT_EQ(log_.lines.size(), 3u) << "each id without a key says why";
}

TEST_F(SettingsKeysStore, OwnershipOfShipsIsStoredUnderTheirLockerKeys) {
    ASSERT_TRUE(writeLocker(7, 1));
    EXPECT_EQ(readLocker(7), 1);
    EXPECT_EQ(eng::Prefs::getInt("locker7", 0), 1);
    EXPECT_EQ(readLocker(8), 0);

    EXPECT_FALSE(writeLocker(19, 1)) << "there is no ship 19 to own";
    // With no key to read, the caller's default comes back: 5 here, and 0 for id -3 below, where
    // none is passed.
    EXPECT_EQ(readLocker(19, 5), 5);
    // The refused write must not have stored anything under the name that the usual pattern would
    // give.
    EXPECT_EQ(eng::Prefs::getInt("locker19", 0), 0);
    EXPECT_FALSE(writeLocker(22, 1));
    EXPECT_EQ(readLocker(-3), 0);
}

}  // namespace
}  // namespace game
