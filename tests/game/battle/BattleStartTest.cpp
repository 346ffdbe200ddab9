// The battle director's start: the ship, the battle's values, the MP table, the statistics and
// the panel titles.
#include <limits>

#include "engine/settings/Prefs.h"
#include "game/ads/RewardedAdBridge.h"
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;

TEST_F(BattleTest, BattleStartCreatesTheShipAtTheDirectorAndResetsTheBattle) {
    // Each value is first set to something the start must change, such as 0 bombs where 2 are
    // expected. A field that the reset forgets then keeps its odd value and fails, where a default
    // might have matched by chance.
    G_V_C::CharacterHp = 0.0f;
    G_V_C::equiment2Lv = 7;
    G_V_C::boomV = 0;
    G_V_C::gemOneceV = 340;
    G_V_C::reviveNum = 0;
    G_V_C::combo = 12;
    G_V_C::mpTotalUp = 5;
    G_V_C::isCitie = G_V_C::isRateUp = G_V_C::isMoveUp = true;
    G_V_C::isRecoveryEngine = G_V_C::isDoubleDrop = G_V_C::isComboReward = true;
    makeDirector();
    // The director exists by now, but its start runs only in the first frame. Setting the counter
    // between the two shows that the start itself raises it from 0 to 1.
    director->adsTimce = 0;
    frames(1);

    ASSERT_NE(ship(), nullptr);
    EXPECT_EQ(ship()->tag(), game::tag::Player);
    EXPECT_EQ(ship()->transform().position(), kDirectorAt);
    EXPECT_EQ(G_V_C::CharacterHp, 1.0f);
    EXPECT_EQ(G_V_C::equiment2Lv, 0);
    EXPECT_EQ(G_V_C::boomV, 2);
    EXPECT_EQ(G_V_C::gemOneceV, 0);
    EXPECT_EQ(G_V_C::reviveNum, 3);
    EXPECT_EQ(G_V_C::combo, 0);
    EXPECT_EQ(G_V_C::mpTotalUp, 0);
    // The flags are joined with "or", so one that is still set fails the check, though the message
    // does not tell which.
    EXPECT_FALSE(G_V_C::isCitie || G_V_C::isRateUp || G_V_C::isMoveUp || G_V_C::isRecoveryEngine ||
                 G_V_C::isDoubleDrop || G_V_C::isComboReward);
    EXPECT_EQ(director->adsTimce, 1);
    EXPECT_FALSE(director->deathPanel.endGUI->activeSelf());
    EXPECT_FALSE(director->pausePanel.pauseGUI->activeSelf());
    EXPECT_FALSE(director->pausePanel.meunGroundObj->activeSelf());
    EXPECT_TRUE(director->deathPanel.reviveButtomGas->interactable);
    EXPECT_TRUE(director->deathPanel.reviveButtomAds->interactable);
}

TEST_F(BattleTest, TheComboCountersStartHiddenOffToTheSide) {
    makeDirector();
    seconds(0.25);
    EXPECT_EQ(director->hud.comboText->transform().localPosition().x, 1000.0f);
    EXPECT_EQ(director->hud.comboGemText->transform().localPosition().x, 1000.0f);
}

TEST_F(BattleTest, EachBattleStartCountsOneMoreBattleInTheStatistics) {
    // The stored count must be in place before the first frame, in which the start reads it, adds
    // one and writes it back: 4 becomes 5 both in memory and in the preferences.
    ASSERT_TRUE(eng::Prefs::setInt("data_games", 4));
    makeDirector();
    frames(1);
    EXPECT_EQ(G_V_C::data_games, 5);
    EXPECT_EQ(eng::Prefs::getInt("data_games"), 5);
}

TEST_F(BattleTest, TheBattleCountStopsAtTheLargestInt) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // start has to leave the count where it is.
    ASSERT_TRUE(eng::Prefs::setInt("data_games", kMax));
    makeDirector();
    frames(1);
    EXPECT_EQ(G_V_C::data_games, kMax);
    EXPECT_EQ(eng::Prefs::getInt("data_games"), kMax);
}

TEST_F(BattleTest, TheFirstBattleOnAFreshInstallStoresOne) {
    makeDirector();
    frames(1);
    // The fallback of -1 tells a count that was never written from a stored one. With nothing
    // stored, counting begins at 0 and the first battle writes 1.
    EXPECT_EQ(eng::Prefs::getInt("data_games", -1), 1);
}

// The rows below fill these fields by position, so their order matters: `MpCase{6, 3, 30, 40}`
// means ship 6, level 3, factor 30 and total 40.
struct MpCase {
    int ship;
    int equiment3Lv;
    float skillTimeFactor;
    float mpTotal;
};

class MpTableTest : public BattleTest, public ::testing::WithParamInterface<MpCase> {};

TEST_P(MpTableTest, BattleStartAppliesTheShipsMpTable) {
    const MpCase& c = GetParam();
    // The ship has to be chosen before the first frame, because the start picks the table row from
    // `characterId`.
    G_V_C::characterId = c.ship;
    makeDirector();
    frames(1);
    EXPECT_EQ(G_V_C::equiment3Lv, c.equiment3Lv);
    EXPECT_EQ(G_V_C::skillTimeFactor, c.skillTimeFactor);
    EXPECT_EQ(G_V_C::mpTotal, c.mpTotal);
}

// In each row the total is the factor plus 10, as in 290 and 300 for ship 21. The level follows
// neither the id nor the total: ship 21 has level 1 with the largest total.
INSTANTIATE_TEST_SUITE_P(Ships, MpTableTest,
                         ::testing::Values(MpCase{0, 1, 10, 20}, MpCase{1, 1, 10, 20}, MpCase{2, 2, 30, 40},
                                           MpCase{6, 3, 30, 40}, MpCase{8, 4, 40, 50}, MpCase{15, 5, 50, 60},
                                           MpCase{10, 7, 80, 90}, MpCase{11, 6, 70, 80}, MpCase{12, 7, 60, 70},
                                           MpCase{14, 8, 80, 90}, MpCase{17, 8, 100, 110},
                                           MpCase{18, 9, 100, 110}, MpCase{19, 8, 120, 130},
                                           MpCase{20, 4, 50, 60}, MpCase{21, 1, 290, 300}));

TEST_F(BattleTest, AShipIdOutsideTheTableKeepsThePreviousBattlesMpValues) {
    // The ids lie just beyond either end of the table, which runs from 0 to 21. The values are set
    // again in each round, so the second id cannot pass on what the first left.
    for (int id : {22, -1}) {
        G_V_C::equiment3Lv = 6;
        G_V_C::skillTimeFactor = 70.0f;
        G_V_C::characterId = id;
        makeDirector();
        frames(1);
        EXPECT_EQ(G_V_C::equiment3Lv, 6) << id;
        EXPECT_EQ(G_V_C::skillTimeFactor, 70.0f) << id;
        // 80 is the kept factor of 70 plus 10, the same relation as in the table's rows.
        EXPECT_EQ(G_V_C::mpTotal, 80.0f) << id;
    }
}

TEST_F(BattleTest, Ship21StartsInItsFirstFormWithNoCharge) {
    G_V_C::characterId = 21;
    G_V_C::nwsStatus = 2;
    G_V_C::nwsSkillNum = 37;
    makeDirector();
    frames(1);
    EXPECT_EQ(G_V_C::nwsStatus, 1);
    EXPECT_EQ(G_V_C::nwsSkillNum, 0);
}

TEST_F(BattleTest, OtherShipsLeaveTheTwoFormValuesAlone) {
    // Ship 20 is the direct neighbour of the two-form ship, so a test for a range of ids instead
    // of 21 alone would show up here.
    G_V_C::characterId = 20;
    G_V_C::nwsStatus = 2;
    G_V_C::nwsSkillNum = 37;
    makeDirector();
    frames(1);
    EXPECT_EQ(G_V_C::nwsStatus, 2);
    EXPECT_EQ(G_V_C::nwsSkillNum, 37);
}

TEST_F(BattleTest, ThePanelTitlesAreSetInThePlayersLanguage) {
    struct Case {
        int language;
        const char* pause;
        const char* death;
    };
    // Languages 3 and 4 have no titles of their own and show the English ones. The trailing spaces
    // are part of the texts.
    const Case cases[] = {
        {0, "PAUSED\nSupply store ", "CONTINUE?"}, {1, "暂停中\n补给商店 ", "继 续?"},
        {2, "暫停中\n補給商店 ", "繼 續?"},          {3, "PAUSED\nSupply store ", "CONTINUE?"},
        {4, "PAUSED\nSupply store ", "CONTINUE?"},
    };
    for (const Case& c : cases) {
        G_V_C::languageNum = c.language;
        // The titles are set by the director's start, so each language gets a new director and a
        // first frame after `languageNum` has changed.
        game::GameController* d = makeDirector();
        frames(1);
        EXPECT_EQ(d->pausePanel.paueseText->text, c.pause) << c.language;
        EXPECT_EQ(d->deathPanel.continueText->text, c.death) << c.language;
    }
}

TEST_F(BattleTest, TheDirectorCarriesTheRewardedAdBridgeFromItsCreation) {
    // No frame runs before the check: the bridge has to be there from creation, not added by the
    // start.
    makeDirector();
    EXPECT_NE(director->getComponent<game::RewardedAdBridge>(), nullptr);
}

TEST_F(BattleTest, AskingTheBridgeWithoutAReadyAdChangesNothing) {
    makeDirector();
    frames(1);
    int gems = G_V_C::gasV;
    director->getComponent<game::RewardedAdBridge>()->ShowtRewardedAd();
    // The two frames would let a late reward arrive. Gems, revives and the ad button must all
    // still be as the start left them.
    frames(2);
    EXPECT_EQ(G_V_C::gasV, gems);
    EXPECT_EQ(G_V_C::reviveNum, 3);
    EXPECT_TRUE(director->deathPanel.reviveButtomAds->interactable);
}

TEST_F(BattleTest, WithoutAShipTemplateTheBattleStartsWithoutAShipAndSaysSo) {
    // `false` leaves the ship template out. The start must still finish its other work, as the 2
    // bombs show, and log the message exactly once.
    makeDirector(false);
    frames(1);
    EXPECT_EQ(ship(), nullptr);
    EXPECT_EQ(G_V_C::boomV, 2);
    EXPECT_EQ(log.count("no ship template"), 1u);
}

}  // namespace
}  // namespace battle_test
