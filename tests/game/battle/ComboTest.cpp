// The kill combo: its window, its counter and its gem rewards.
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Feeds kills to the director through ComboAdd and lets game time pass to see the combo grow,
// expire and pay out. A kill extends comboTime, and frames run it down while isComboReward is on;
// when it runs out, the count goes back to 0 unless comboReset is already set. Rewards come as
// separate Items objects made at the ship one after another. The two texts slide between local x
// 0, shown, and 1000, hidden.
class ComboTest : public BattleTest {
protected:
    void SetUp() override {
        makeDirector();
        frames(1);
        // Has to follow the first frame, because the battle's start switches the boost off.
        G_V_C::isComboReward = true;  // bought in the store
    }
    float comboX() const { return director->hud.comboText->transform().localPosition().x; }
    float rewardX() const { return director->hud.comboGemText->transform().localPosition().x; }
};

TEST_F(ComboTest, TheCounterShowsFromTheSecondKillOn) {
    director->ComboAdd();
    seconds(0.5);
    EXPECT_EQ(G_V_C::combo, 1);
    EXPECT_EQ(director->hud.comboText->text, "COMBO 1");
    EXPECT_EQ(comboX(), 1000.0f);
    director->ComboAdd();
    seconds(0.5);
    EXPECT_EQ(director->hud.comboText->text, "COMBO 2");
    EXPECT_EQ(comboX(), 0.0f);
    EXPECT_FALSE(director->comboReset);
}

TEST_F(ComboTest, TheCounterSpeaksThePlayersLanguage) {
    G_V_C::languageNum = 2;
    director->ComboAdd();
    EXPECT_EQ(director->hud.comboText->text, "連續擊落 1");
}

TEST_F(ComboTest, TheWindowHoldsAtMostThreeSecondsAndThenClearsTheCombo) {
    director->ComboAdd();
    director->ComboAdd();
    frames(1);
    // The frame takes nothing off the clamped window, so the full 3 s are still ahead: the combo
    // lives at 2.9 s and is gone at 3.1 s.
    EXPECT_EQ(director->comboTime, 3.0f);  // 2 + 4 + 4, clamped
    seconds(2.9);
    EXPECT_EQ(G_V_C::combo, 2);
    seconds(0.2);
    EXPECT_EQ(G_V_C::combo, 0);
    EXPECT_TRUE(director->comboReset);
    seconds(0.3);
    EXPECT_EQ(comboX(), 1000.0f);
}

TEST_F(ComboTest, KillsLessThanThreeSecondsApartKeepTheComboGoing) {
    for (int i = 0; i < 6; ++i) {
        director->ComboAdd();
        // 2.5 s leaves about 0.5 s of the window; the next kill adds 4 and the clamp brings it
        // back to 3.
        seconds(2.5);
    }
    EXPECT_EQ(G_V_C::combo, 6);
}

TEST_F(ComboTest, AComboEndingAfterItsFirstKillIsNotClearedAndTheNextKillCountsTwo) {
    // The window of the first battle frame already ran out once: comboReset is set.
    director->comboTime = 0.0f;
    frames(1);
    ASSERT_TRUE(director->comboReset);
    director->ComboAdd();
    seconds(10.0);
    EXPECT_EQ(G_V_C::combo, 1);  // not cleared: the clearing waits for comboReset to drop
    director->ComboAdd();
    seconds(0.5);
    EXPECT_EQ(G_V_C::combo, 2);
    EXPECT_EQ(comboX(), 0.0f);
}

TEST_F(ComboTest, WithoutTheBoostTheWindowStandsStill) {
    G_V_C::isComboReward = false;
    seconds(5.0);
    EXPECT_EQ(director->comboTime, 2.0f);
}

// A kill count to reach and the gems that reaching it must pay, 0 for a count without a reward.
struct RewardCase {
    int combo;
    int gems;
};

class ComboRewardTest : public ComboTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ComboRewardTest, ReachingACountPaysItsGemsAsPickupsAtTheShip) {
    const RewardCase& c = GetParam();
    // One short of the count, so that the single ComboAdd below lands on it exactly.
    G_V_C::combo = c.combo - 1;
    director->comboTime = 3.0f;
    director->ComboAdd();
    seconds(c.gems * 4 * kFrame + 1.0);  // each 0.05 s wait lasts four frames of 1/64 s
    EXPECT_EQ(live("Items"), c.gems) << c.combo;
    EXPECT_EQ(G_V_C::gemOneceV, 0) << "the gems are pick-ups, not a payment";
    if (c.gems > 0) {
        EXPECT_EQ(director->gemNum, c.gems);
        EXPECT_EQ(director->hud.comboGemText->text, "+" + std::to_string(c.gems) + " GEM");
        for (eng::GameObject* gem : engine.findAllWithTag(game::tag::Items))
            EXPECT_EQ(gem->transform().position(), ship()->transform().position());
    }
}

// Rewards go by exact count: 120 pays 12, but 130 and 5001 pay nothing. Up to 1000 the paying rows
// give a tenth of the count; above that they give more, such as 200 for 1500.
INSTANTIATE_TEST_SUITE_P(Thresholds, ComboRewardTest,
                         ::testing::Values(RewardCase{10, 1}, RewardCase{11, 0}, RewardCase{100, 10},
                                           RewardCase{120, 12}, RewardCase{130, 0}, RewardCase{250, 25},
                                           RewardCase{1000, 100}, RewardCase{1500, 200}, RewardCase{4500, 800},
                                           RewardCase{5000, 1000}, RewardCase{5001, 0}, RewardCase{6000, 0}));

TEST_F(ComboTest, TheRewardCounterCountsUpThenSlidesAwayTwoSecondsAfterTheLastGem) {
    G_V_C::languageNum = 1;
    G_V_C::combo = 29;
    director->ComboAdd();  // 30: three gems
    EXPECT_EQ(director->hud.comboGemText->text, "+1 水晶");
    seconds(0.25);
    EXPECT_EQ(rewardX(), 0.0f);
    EXPECT_EQ(director->hud.comboGemText->text, "+3 水晶");
    // The third gem comes 8 frames, 0.125 s, after the call, so the text leaves at about 2.125 s:
    // the check after this wait is at 2.05 s and the last one at 2.55 s.
    seconds(1.8);
    EXPECT_EQ(rewardX(), 0.0f);
    seconds(0.5);
    EXPECT_EQ(rewardX(), 1000.0f);
}

TEST_F(ComboTest, ARewardWhileTheShipIsLostCreatesNoGemsButStillCountsUp) {
    G_V_C::combo = 19;
    director->ComboAdd();  // 20: two gems; the first one is made at once
    eng::destroy(ship());
    seconds(1.0);
    // The gem made before the loss remains; the second is not created but still counts in the
    // text.
    EXPECT_EQ(live("Items"), 1);
    EXPECT_EQ(director->hud.comboGemText->text, "+2 GEM");
}

TEST_F(ComboTest, ARewardWithNoShipAtAllSlidesInWithItsOldTextAndOutTwoSecondsLater) {
    eng::destroy(ship());
    frames(1);
    // With no ship at the call not even the first gem step writes the text, so a recognisable old
    // one shows that it is left alone.
    director->hud.comboGemText->text = "+7 GEM";
    G_V_C::combo = 9;
    director->ComboAdd();
    seconds(1.0);
    EXPECT_EQ(rewardX(), 0.0f);
    EXPECT_EQ(director->hud.comboGemText->text, "+7 GEM");
    seconds(1.3);
    EXPECT_EQ(rewardX(), 1000.0f);
    EXPECT_EQ(live("Items"), 0);
}

}  // namespace
}  // namespace battle_test
