// The ship's death: the death panel and the freeze 1.5 s later, the revive prices, the gem and
// ad revives, and the saves a death makes.
#include "engine/ads/RewardedVideoService.h"
#include "engine/settings/Prefs.h"
#include "game/ads/RewardedAdBridge.h"
#include "tests/game/battle/PanelFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Kills the ship through killShip, waits out the delay and looks at the panel, the frozen clock
// and the bank. A death is two director calls, one for the panel and one for the freeze, and a
// revive has to undo both before play goes on. The price depends on the deaths that came before.
// The bank is G_V_C::gasV, with its stored copy under the key gas.
constexpr eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Expected price colour when the bank covers the price; a bank equal to it is enough.
constexpr eng::Color kAffordable{0.92f, 0.92f, 0.4f, 1.0f};

// Starts the battle with its panels in the constructor, so each test begins with a living ship and
// a director already started.
class DeathTest : public PanelTest {
protected:
    // No video ever loads here: the ad revive's own tests play videos.
    DeathTest() {
        // The failing video service is added before the panels, so it is there when the director
        // and its bridge are created.
        engine.addModule<eng::ads::RewardedVideoService>()->setScript({.loads = {eng::ads::LoadOutcome::Fail}});
        makePanels();
        frames(1);
    }
    // What the rewarded-ad bridge does once a video has been watched.
    void adReward() {
        director->Revive();
        director->deathPanel.reviveButtomAds->interactable = false;
    }
};

TEST_F(DeathTest, ThePanelShowsAndTimeStopsInTheSameFrameOneAndAHalfSecondsAfterTheDeath) {
    killShip();
    frames(95);  // 1.5 s is 96 frames of 1/64 s
    EXPECT_FALSE(shown(director->deathPanel.endGUI));
    EXPECT_EQ(timeScale(), 1.0f);
    frames(1);
    EXPECT_TRUE(shown(director->deathPanel.endGUI));
    EXPECT_EQ(timeScale(), 0.0f);
    // The battle clock must hold as well, since the frames go on at time scale 0.
    float clock = director->timerSpend;
    frames(20);
    EXPECT_EQ(director->timerSpend, clock);
}

TEST_F(DeathTest, RevivePricesRiseWithEachDeathAndTheFourthDeathLeavesOnlyTheWayOut) {
    G_V_C::gasV = 10000;
    // Each price is 250 above the last, the three revives costing 1050 in all.
    for (int price : {100, 350, 600}) {
        dieAndWaitForPanel();
        EXPECT_EQ(director->deathPanel.reviveTextGas->text, std::to_string(price));
        EXPECT_TRUE(director->deathPanel.reviveButtomGas->interactable);
        director->GemRevive();
        frames(1);
    }
    EXPECT_EQ(G_V_C::gasV, 10000 - 100 - 350 - 600);
    dieAndWaitForPanel();
    EXPECT_EQ(G_V_C::reviveNum, 0);
    EXPECT_FALSE(director->deathPanel.reviveButtomGas->interactable);
    EXPECT_FALSE(director->deathPanel.reviveButtomAds->interactable);
    EXPECT_EQ(director->deathPanel.reviveTextGas->text, "600");  // kept from the third death
}

TEST_F(DeathTest, AnAdReviveLeavesTheNextPriceAt350) {
    dieAndWaitForPanel();
    adReward();
    frames(1);
    ASSERT_NE(ship(), nullptr);
    dieAndWaitForPanel();
    // An ad revive moves the price up just as a paid one does, and the ad button stays off at the
    // next death.
    EXPECT_EQ(director->deathPanel.reviveTextGas->text, "350");
    EXPECT_FALSE(director->deathPanel.reviveButtomAds->interactable);
}

TEST_F(DeathTest, ThePriceIsRedWhenTheBankAtTheDeathCannotPay) {
    // One gem short of the first price of 100.
    G_V_C::gasV = 99;
    dieAndWaitForPanel();
    EXPECT_EQ(director->deathPanel.reviveTextGas->color, kRed);
    EXPECT_EQ(director->deathPanel.reviveTextTotalGem->text, " Total: 99");
    director->GemRevive();
    EXPECT_EQ(G_V_C::gasV, 99);
    EXPECT_TRUE(shown(director->deathPanel.endGUI));
    EXPECT_EQ(log.count("没有足够的水晶复活"), 1u);
}

TEST_F(DeathTest, AGemRevivePaysFromTheBankSavesItAndBringsANewShipAndItsBomb) {
    // Exactly the first price, the smallest bank that can pay; the 30 gems of this battle are kept
    // apart and must not change.
    G_V_C::gasV = 100;
    G_V_C::gemOneceV = 30;
    G_V_C::isShoot = true;
    dieAndWaitForPanel();
    EXPECT_EQ(director->deathPanel.reviveTextGas->color, kAffordable);
    director->GemRevive();
    EXPECT_EQ(G_V_C::gasV, 0);
    EXPECT_EQ(G_V_C::gemOneceV, 30);
    EXPECT_EQ(eng::Prefs::getInt("gas", -1), 0);
    EXPECT_FALSE(shown(director->deathPanel.endGUI));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(G_V_C::isShoot);
    ASSERT_NE(ship(), nullptr);
    EXPECT_EQ(ship()->transform().position(), kDirectorAt);
    ASSERT_EQ(live("ReviveBomb"), 1);
    EXPECT_EQ(engine.findWithTag("ReviveBomb")->transform().position(), (eng::Vec2{0.0f, -4.0f}));
}

TEST_F(DeathTest, AReviveWhileTheShipIsAliveDoesNothing) {
    G_V_C::gasV = 1000;
    eng::GameObject* first = ship();
    director->Revive();
    // 1000 gems would pay, so the living ship is the reason for the refusal.
    director->GemRevive();
    frames(1);
    EXPECT_EQ(live("Player"), 1);
    EXPECT_EQ(ship(), first);
    EXPECT_EQ(G_V_C::gasV, 1000);
    EXPECT_EQ(live("ReviveBomb"), 0);
}

TEST_F(DeathTest, TheAdButtonWithNoVideoReadyDoesNothing) {
    dieAndWaitForPanel();
    ASSERT_NE(director->getComponent<game::RewardedAdBridge>(), nullptr);
    director->FuhuoButton();
    frames(2);
    EXPECT_TRUE(shown(director->deathPanel.endGUI));
    EXPECT_EQ(ship(), nullptr);
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(DeathTest, EachDeathSavesTheBankAndABetterScore) {
    G_V_C::gasV = 250;
    G_V_C::surScore = 700;
    G_V_C::topScore = 300;
    // No frame follows, so both saves must happen within the death calls themselves.
    killShip();
    EXPECT_EQ(eng::Prefs::getInt("gas", -1), 250);
    EXPECT_EQ(eng::Prefs::getInt("bestScore"), 700);
    EXPECT_EQ(G_V_C::topScore, 700);
}

TEST_F(DeathTest, TheBankLineSpeaksThePlayersLanguage) {
    G_V_C::gasV = 12;
    G_V_C::languageNum = 2;
    killShip();
    EXPECT_EQ(director->deathPanel.reviveTextTotalGem->text, " 總 存: 12");
}

}  // namespace
}  // namespace battle_test
