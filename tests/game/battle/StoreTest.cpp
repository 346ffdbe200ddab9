// The supply store: six boosts, each bought once a battle for this battle's gems, paid from the
// purse and the bank alike.
#include <string>

#include "tests/game/battle/PanelFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

// One boost on sale. The index picks the toggle and the item picture, and flag points at the live
// static that a sale sets, so a test reads the result through the same row.
struct BoostCase {
    int index;
    bool* flag;
    int price;
    std::string description;
};

const BoostCase kBoosts[] = {
    {0, &G_V_C::isCitie, 80, "Device capable of adsorbing crystal\n\n"},
    {1, &G_V_C::isRateUp, 100, "Add 25% attack speed\n\n"},
    {2, &G_V_C::isMoveUp, 120, "Increase the release speed of 20% special weapons\n\n"},
    {3, &G_V_C::isRecoveryEngine, 130, "Recovery of 2 weapon power per second\n"},
    {4, &G_V_C::isDoubleDrop, 150, "Drop 2 items when kill BOSS\n"},
    {5, &G_V_C::isComboReward, 200, "Combo kills can reward extra Gem\n"},
};

constexpr eng::Color kFailRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kDescription{0.7f, 0.7f, 0.75f, 1.0f};

// Each test starts with the panels built, one frame run and the game paused. The same class serves
// both suites: TEST_P runs once per row of kBoosts, TEST_F once with no row.
class StoreTest : public PanelTest, public ::testing::WithParamInterface<BoostCase> {
protected:
    StoreTest() {
        makePanels();
        frames(1);
        pause();
    }
    // Chooses a boost the way a press on its toggle does: a press on the toggle that is on
    // turns it off, which its group undoes, and it reports being on again.
    void choose(int index) { toggle(index).setIsOn(!toggle(index).isOn()); }
    // Covers all six flags, so a refused sale that set a different boost's flag is caught too.
    bool anyBoost() const {
        return G_V_C::isCitie || G_V_C::isRateUp || G_V_C::isMoveUp || G_V_C::isRecoveryEngine ||
               G_V_C::isDoubleDrop || G_V_C::isComboReward;
    }
};

TEST_P(StoreTest, ChoosingABoostShowsItsDescriptionAndPrice) {
    const BoostCase& c = GetParam();
    choose(c.index);
    EXPECT_EQ(director->pausePanel.ItemsText->text, c.description);
    EXPECT_EQ(director->pausePanel.ItemsText->color, kDescription);
    EXPECT_EQ(director->pausePanel.buyText->text, "BUY");
    EXPECT_EQ(director->pausePanel.buyGemText->text, std::to_string(c.price));
    EXPECT_TRUE(director->pausePanel.buyButton->interactable);
}

TEST_P(StoreTest, ExactlyThePriceBuysTheBoostAndLeavesNothing) {
    const BoostCase& c = GetParam();
    G_V_C::gemOneceV = c.price;
    // The bank holds 7 more than the purse so the two can be told apart afterwards. For boost 0
    // the purse goes from 80 to 0 and the bank from 87 to 7, so a sale that charged only one of
    // them fails.
    G_V_C::gasV = c.price + 7;
    choose(c.index);
    director->ButtonItemsBuy();
    EXPECT_TRUE(*c.flag);
    EXPECT_EQ(G_V_C::gemOneceV, 0);
    EXPECT_EQ(G_V_C::gasV, 7);
    EXPECT_EQ(director->pausePanel.collectGemText->text, "Collect:  0");
    EXPECT_EQ(director->pausePanel.buyText->text, "BOUGHT");
    // Once sold, the boost shows 0 in place of its price.
    EXPECT_EQ(director->pausePanel.buyGemText->text, "0");
    EXPECT_FALSE(director->pausePanel.buyButton->interactable);
    EXPECT_EQ(director->pausePanel.itemImage[static_cast<size_t>(c.index)]->color.a, 0.75f);
}

TEST_P(StoreTest, OneGemShortShowsTheRedMessageAndChangesNothingElse) {
    const BoostCase& c = GetParam();
    // The bank covers every price here, so only the purse can cause the refusal.
    G_V_C::gemOneceV = c.price - 1;
    G_V_C::gasV = 5000;
    choose(c.index);
    director->ButtonItemsBuy();
    EXPECT_FALSE(anyBoost());
    EXPECT_EQ(G_V_C::gemOneceV, c.price - 1);
    EXPECT_EQ(G_V_C::gasV, 5000);
    EXPECT_EQ(director->pausePanel.ItemsText->text, "Not enough GEM.\n\n");
    EXPECT_EQ(director->pausePanel.ItemsText->color, kFailRed);
    // A refused purchase leaves the button usable; only a sale turns it off.
    EXPECT_TRUE(director->pausePanel.buyButton->interactable);
}

TEST_P(StoreTest, ABoostIsSoldOnceAndChoosingItAgainShowsItBought) {
    const BoostCase& c = GetParam();
    // Three prices' worth in both places means a second sale could be paid for, so only the rule
    // of selling once stops it. At 80 gems, 240 becomes 160 after both presses, not 80.
    G_V_C::gemOneceV = G_V_C::gasV = 3 * c.price;
    choose(c.index);
    director->ButtonItemsBuy();
    director->ButtonItemsBuy();
    EXPECT_EQ(G_V_C::gemOneceV, 2 * c.price);
    EXPECT_EQ(G_V_C::gasV, 2 * c.price);
    // Another toggle has to be on first, or choosing this one again would not be a change of
    // selection. The modulo wraps boost 5 round to boost 0.
    choose((c.index + 1) % 6);
    choose(c.index);
    EXPECT_EQ(director->pausePanel.buyText->text, "BOUGHT");
    EXPECT_FALSE(director->pausePanel.buyButton->interactable);
}

// Names the runs boost0 to boost5 by store index, so a failure tells which boost it was.
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(EveryBoost, StoreTest, ::testing::ValuesIn(kBoosts),
                         [](const auto& info) { return "boost" + std::to_string(info.param.index); });

using StoreRules = StoreTest;

// The tests from here on have no row of kBoosts, so they must not call GetParam().
TEST_F(StoreRules, TheBankMustCoverThePriceTooSoItNeverGoesBelowZero) {
    // A gem revive paid from the bank left it below this battle's purse.
    G_V_C::gemOneceV = 200;
    // Boost 5 costs 200: the purse covers it exactly but the bank is 50 short, and a sale would
    // leave the bank at -50.
    G_V_C::gasV = 150;
    choose(5);
    director->ButtonItemsBuy();
    EXPECT_FALSE(G_V_C::isComboReward);
    EXPECT_EQ(G_V_C::gasV, 150);
    EXPECT_EQ(director->pausePanel.ItemsText->text, "Not enough GEM.\n\n");
}

TEST_F(StoreRules, GemsInTheBankFromEarlierBattlesDoNotCount) {
    G_V_C::gemOneceV = 0;
    G_V_C::gasV = 100000;
    director->ButtonItemsBuy();  // the magnet's toggle is on from the start
    EXPECT_FALSE(G_V_C::isCitie);
}

TEST_F(StoreRules, TheRedMessageStaysUntilAToggleIsTurnedOn) {
    // No gems are set here, so the refusal relies on the fixture starting with too few for boost
    // 0, which costs 80.
    director->ButtonItemsBuy();
    director->OnToggleChick(false);  // a toggle turned off changes nothing
    EXPECT_EQ(director->pausePanel.ItemsText->text, "Not enough GEM.\n\n");
    choose(1);
    EXPECT_EQ(director->pausePanel.ItemsText->text, "Add 25% attack speed\n\n");
    EXPECT_EQ(director->pausePanel.ItemsText->color, kDescription);
}

TEST_F(StoreRules, TheSpecialWeaponSpeedBoostSpeedsTheLiveShipAtOnce) {
    // Enough for both purchases below: 500 - 120 - 100 leaves 280. The second one therefore goes
    // through, and the count staying at 1 shows that only boost 2 reaches the ship's speed.
    G_V_C::gemOneceV = G_V_C::gasV = 500;
    choose(2);
    director->ButtonItemsBuy();
    EXPECT_EQ(ship()->getComponent<CountingControl>()->speedBoosts, 1);
    choose(1);
    director->ButtonItemsBuy();
    EXPECT_EQ(ship()->getComponent<CountingControl>()->speedBoosts, 1);
}

TEST_F(StoreRules, BoostsStayBoughtThroughARevive) {
    G_V_C::gemOneceV = G_V_C::gasV = 500;
    choose(4);
    director->ButtonItemsBuy();
    // The game is resumed before the ship dies, so the flag has to last through play, death and
    // the revive.
    director->PauseGoon();
    frames(3);
    dieAndWaitForPanel();
    director->Revive();
    frames(1);
    EXPECT_TRUE(G_V_C::isDoubleDrop);
}

TEST_F(StoreRules, TheStoreSpeaksThePlayersLanguage) {
    // The language changes after the fixture has built the panels, so the texts must be looked up
    // when they are shown, not when the panels are made.
    G_V_C::languageNum = 1;
    director->ButtonItemsBuy();
    EXPECT_EQ(director->pausePanel.ItemsText->text, "当前的水晶不足.\n\n");
    G_V_C::gemOneceV = G_V_C::gasV = 100;
    choose(1);
    EXPECT_EQ(director->pausePanel.buyText->text, "购 买");
    director->ButtonItemsBuy();
    EXPECT_EQ(director->pausePanel.buyText->text, "已 买");
    EXPECT_EQ(director->pausePanel.collectGemText->text, "当前收集:  0");
}

}  // namespace
}  // namespace battle_test
