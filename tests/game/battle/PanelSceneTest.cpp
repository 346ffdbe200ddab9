// The battle scene's panels as the game builds them: every button reaches its operation, and the
// road out of a battle leads through "EndAds" to the hangar and back into a battle.
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/screens/OptionsController.h"
#include "tests/game/battle/SceneFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

class PanelSceneTest : public BattleSceneTest {
protected:
    PanelSceneTest() { frames(2); }

    // A press of a button found by its object's name, as the UI delivers it.
    void press(std::string_view name) {
        eng::GameObject* o = engine().findByName(name);
        ASSERT_NE(o, nullptr) << name;
        eng::ui::Button* b = o->getComponent<eng::ui::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->onClick.invoke();
    }
    bool shown(const eng::ObjRef& o) const { return o.get() && o->activeInHierarchy(); }
};

TEST_F(PanelSceneTest, ThePauseButtonOpensThePanelAndContinueClosesIt) {
    press("Pause button");
    EXPECT_TRUE(shown(director().pausePanel.pauseGUI));
    frames(3);
    EXPECT_EQ(engine().timeScale(), 0.0f);
    press("Continue");
    frames(3);
    EXPECT_FALSE(shown(director().pausePanel.pauseGUI));
    EXPECT_EQ(engine().timeScale(), 1.0f);
}

// The panel has been hidden since the scene was built, so its parts' transforms do not hold their
// layout yet: they must slide to their laid-out places, and those places must stay as laid out.
TEST_F(PanelSceneTest, ThePanelsPartsSlideInToTheirLaidOutPlacesEachTime) {
    game::GameController& d = director();
    const std::array<eng::GameObject*, 8> parts = {
        &d.pausePanel.PAUSE_Image->gameObject(), &d.pausePanel.pauseGoon->gameObject(),
        &d.pausePanel.pauseHome->gameObject(),   &d.pausePanel.pauseSound->gameObject(),
        &d.pausePanel.itemsObj->gameObject(),    &d.pausePanel.itemTextGround->gameObject(),
        &d.pausePanel.itemBuy->gameObject(),     d.pausePanel.collectUIObj.get()};
    auto anchored = [&] {
        std::array<eng::Vec2, 8> out{};
        for (size_t i = 0; i < out.size(); ++i) out[i] = eng::ui::RectTransform::of(*parts[i]).anchoredPosition();
        return out;
    };
    const std::array<eng::Vec2, 8> laidOut = anchored();
    for (int round = 0; round < 2; ++round) {
        press("Pause button");
        frames(3);
        EXPECT_EQ(anchored(), laidOut) << "opening " << round + 1;
        press("Continue");
        frames(3);
    }
}

TEST_F(PanelSceneTest, TheStoreTogglesAndTheBuyButtonAreWired) {
    G_V_C::gemOneceV = G_V_C::gasV = 500;
    press("Pause button");
    frames(3);
    director().pausePanel.toggles[1]->setIsOn(true);
    EXPECT_EQ(director().pausePanel.ItemsText->text, "Add 25% attack speed\n\n");
    director().pausePanel.buyButton->onClick.invoke();
    EXPECT_TRUE(G_V_C::isRateUp);
    EXPECT_EQ(G_V_C::gemOneceV, 400);
}

TEST_F(PanelSceneTest, TheOptionsOverlayHoldsTheOptionsPanelWithItsTwoButtons) {
    press("Pause button");
    frames(3);
    press("Sound");  // the pause panel's sound button opens the options
    frames(1);
    ASSERT_TRUE(shown(director().pausePanel.meunGroundObj));
    auto* options = director().pausePanel.meunGroundObj->getComponent<game::OptionsController>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->optionsText->text, "OPTION");
    press("Control mode");
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 1.5f);
    press("Back");
    EXPECT_FALSE(shown(director().pausePanel.meunGroundObj));
}

TEST_F(PanelSceneTest, TheDeathPanelsButtonsReviveAndLeaveForTheResults) {
    G_V_C::gasV = 100;
    G_V_C::CharacterHp = 0.0f;
    frames(100);
    ASSERT_TRUE(shown(director().deathPanel.endGUI));
    EXPECT_EQ(director().deathPanel.reviveTextGas->text, "100");
    press("Revive for gems");
    EXPECT_FALSE(shown(director().deathPanel.endGUI));
    EXPECT_EQ(G_V_C::gasV, 0);
    frames(2);
    G_V_C::CharacterHp = 0.0f;
    frames(100);
    ASSERT_TRUE(shown(director().deathPanel.endGUI));
    press("Revive by ad");  // the video plays while time stands still; its reward revives
    frames(1);
    EXPECT_TRUE(shown(director().deathPanel.endGUI));
    frames(70);
    EXPECT_FALSE(shown(director().deathPanel.endGUI));
    EXPECT_FALSE(director().deathPanel.reviveButtomAds->interactable);
    frames(2);
    G_V_C::CharacterHp = 0.0f;
    frames(100);
    ASSERT_TRUE(shown(director().deathPanel.endGUI));
    eng::GameObject* leave =
        director().deathPanel.reviveButtomHome.get() ? &director().deathPanel.reviveButtomHome->gameObject() : nullptr;
    ASSERT_NE(leave, nullptr);
    leave->getComponent<eng::ui::Button>()->onClick.invoke();
    frames(1);
    EXPECT_EQ(engine().activeScene(), "End");
}

TEST_F(PanelSceneTest, TheReturnLeadsThroughEndAdsToTheHangarAndItsButtonBackIntoABattle) {
    press("Pause button");
    frames(3);
    press("Home");
    frames(1);
    EXPECT_EQ(engine().activeScene(), "EndAds");
    frames(130);
    EXPECT_EQ(engine().activeScene(), "Main");
    G_V_C::surScore = 300;
    frames(1);  // the hangar's start selects the ship its carousel shows
    press("startButton");
    frames(1);
    EXPECT_EQ(engine().activeScene(), "Loading");
    frames(2);
    EXPECT_EQ(engine().activeScene(), "Brakmoor");
    EXPECT_EQ(G_V_C::surScore, 0);
}

TEST_F(PanelSceneTest, ThePauseRestartButtonLoadsTheBattleAgain) {
    press("Pause button");
    frames(3);
    press("Restart");
    uint64_t loads = engine().sceneLoads();
    frames(40);
    EXPECT_EQ(engine().sceneLoads(), loads + 1);
    EXPECT_EQ(engine().activeScene(), "Brakmoor");
}

}  // namespace
}  // namespace battle_test
