// The supply store worked through the pointer, as the player works it: the battle scene run
// headless on a 1080 x 1920 screen, the pause panel opened by a tap on the pause button until time
// stands still, then presses and releases at the places where the layout puts the store's toggles
// and its buy button (screen pixels, y down).
#include <array>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/game/battle/SceneFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

constexpr std::array<int, game::GameController::kStoreBoosts> kPrices = {80, 100, 120, 130, 150, 200};

class StoreTapTest : public BattleSceneTest {
protected:
    StoreTapTest() {
        EXPECT_EQ(eng::Screen::size(), (eng::Vec2{1080.0f, 1920.0f}));
        frames(2);
    }

    // A press at a screen point and its release two frames later, each read in the frame after.
    void tapAt(eng::Vec2 at) {
        eng::Input& input = *engine().module<eng::Input>();
        input.inject({eng::PointerEvent::Type::Down, at});
        frames(2);
        input.inject({eng::PointerEvent::Type::Up, at});
        frames(2);
    }
    void openPanel() {
        const eng::Rect r = eng::ui::RectTransform::of(*engine().findByName("Pause button")).screenRect();
        tapAt({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        frames(5);
        ASSERT_TRUE(director().pausePanel.pauseGUI->activeInHierarchy());
        ASSERT_EQ(engine().timeScale(), 0.0f);
    }
    // The store is 980 wide, centred, 260 above the middle of the screen; its toggles are 150
    // wide, the first centred 90 from the store's left edge, 160 apart. The buy button is 260
    // below the middle.
    static eng::Vec2 toggleSpot(int i) { return {140.0f + 160.0f * static_cast<float>(i), 960.0f - 260.0f}; }
    static constexpr eng::Vec2 kBuySpot{540.0f, 960.0f + 240.0f};
    static constexpr eng::Vec2 kContinueSpot{540.0f, 1920.0f - 530.0f};

    eng::ui::Toggle& toggle(int i) { return *director().pausePanel.toggles[static_cast<size_t>(i)].get(); }
};

TEST_F(StoreTapTest, ATapOnEachStoreToggleTurnsItOnAloneAndShowsItsBoost) {
    openPanel();
    std::string lastDescription;
    for (int i : {1, 2, 3, 4, 5, 0}) {
        tapAt(toggleSpot(i));
        for (int j = 0; j < game::GameController::kStoreBoosts; ++j)
            EXPECT_EQ(toggle(j).isOn(), j == i) << "after a tap on toggle " << i << ", toggle " << j;
        EXPECT_EQ(director().pausePanel.buyGemText->text, std::to_string(kPrices[static_cast<size_t>(i)]))
            << "toggle " << i;
        EXPECT_NE(director().pausePanel.ItemsText->text, "\n\n\n") << "toggle " << i;
        EXPECT_NE(director().pausePanel.ItemsText->text, lastDescription) << "toggle " << i;
        lastDescription = director().pausePanel.ItemsText->text;
    }
}

TEST_F(StoreTapTest, TheFireRateBoostIsBoughtByTapsAndLastsIntoTheBattle) {
    G_V_C::gemOneceV = G_V_C::gasV = 3000;
    openPanel();
    tapAt(toggleSpot(1));
    ASSERT_TRUE(toggle(1).isOn());
    EXPECT_EQ(director().pausePanel.ItemsText->text, "Add 25% attack speed\n\n");
    tapAt(kBuySpot);
    EXPECT_TRUE(G_V_C::isRateUp);
    EXPECT_FALSE(G_V_C::isCitie);
    EXPECT_EQ(G_V_C::gemOneceV, 2900);
    EXPECT_EQ(G_V_C::gasV, 2900);
    EXPECT_EQ(director().pausePanel.buyText->text, "BOUGHT");
    EXPECT_FALSE(director().pausePanel.buyButton->interactable);
    // A second tap on the spent buy button takes nothing more.
    tapAt(kBuySpot);
    EXPECT_EQ(G_V_C::gemOneceV, 2900);
    tapAt(kContinueSpot);
    frames(5);
    EXPECT_FALSE(director().pausePanel.pauseGUI->activeInHierarchy());
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_TRUE(G_V_C::isRateUp);
}

TEST_F(StoreTapTest, TheStoreAnswersTapsOnEveryOpeningOfThePanel) {
    openPanel();
    tapAt(kContinueSpot);
    frames(5);
    ASSERT_FALSE(director().pausePanel.pauseGUI->activeInHierarchy());
    openPanel();
    tapAt(toggleSpot(3));
    EXPECT_TRUE(toggle(3).isOn());
    EXPECT_FALSE(toggle(0).isOn());
}

}  // namespace
}  // namespace battle_test
