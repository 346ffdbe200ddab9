// The battle scene as the game runs it: the runner's engine and modules, the content registered,
// "Brakmoor" loaded, the real ship and the pick-up templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runner.h"
#include "content/templates/ItemTemplates.h"
#include "engine/core/Core.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/battle/GameController.h"
#include "game/battle/GotoCharacter.h"
#include "game/battle/ItemGet.h"
#include "game/behaviours/MusicController.h"
#include "game/state/G_V_C.h"
#include "tests/game/battle/SceneFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;

TEST_F(BattleSceneTest, TheSceneHoldsTheCameraTheMusicTheGlobalStateAndTheDirector) {
    eng::GameObject* cam = engine().findWithTag(game::tag::MainCamera);
    ASSERT_NE(cam, nullptr);
    // A 9:16 screen falls in the band of size 5; the scene's own 5.5 fills the gaps.
    EXPECT_EQ(cam->getComponent<eng::Camera>()->orthographicSize, 5.0f);
    ASSERT_NE(engine().findWithTag(game::tag::Music), nullptr);
    EXPECT_NE(engine().findWithTag(game::tag::Music)->getComponent<game::MusicController>(), nullptr);
    EXPECT_NE(engine().findObjectOfType<game::G_V_C>(), nullptr);
    EXPECT_NE(engine().findWithTag(game::tag::GameController)->getComponent<game::GameController>(), nullptr);
}

TEST_F(BattleSceneTest, EveryReferenceOfTheDirectorIsWired) {
    game::GameController& d = director();
    const bool objects[] = {d.character.alive(),      d.ComboGemObj.alive(),    d.reviveAddBomb.alive(),
                            d.skillGuangdian.alive(), d.endGUI.alive(),         d.contiuneGround.alive(),
                            d.pauseGUI.alive(),       d.collectUIObj.alive(),   d.meunGroundObj.alive()};
    for (size_t i = 0; i < std::size(objects); ++i) EXPECT_TRUE(objects[i]) << "object " << i;
    const bool texts[] = {d.textGem.alive(),     d.textBoom.alive(),      d.waveText.alive(),
                          d.waveNumText.alive(), d.gemSingleText.alive(), d.surMp.alive(),
                          d.totalMp.alive(),     d.comboText.alive(),     d.comboGemText.alive(),
                          d.timeText.alive(),    d.reviveTextGas.alive(), d.reviveTextTotalGem.alive(),
                          d.continueText.alive(), d.ItemsText.alive(),    d.buyText.alive(),
                          d.buyGemText.alive(),  d.collectGemText.alive(), d.optionsandmenu.alive(),
                          d.paueseText.alive()};
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_TRUE(texts[i]) << "text " << i;
    const bool controls[] = {d.wavesImage.alive(),      d.sliderBar.alive(),       d.skillImage.alive(),
                             d.reviveButtomGas.alive(), d.reviveButtomAds.alive(), d.reviveButtomHome.alive(),
                             d.PAUSE_Image.alive(),     d.pauseGoon.alive(),       d.pauseHome.alive(),
                             d.pauseSound.alive(),      d.itemsObj.alive(),        d.itemTextGround.alive(),
                             d.itemBuy.alive(),         d.buyButton.alive()};
    for (size_t i = 0; i < std::size(controls); ++i) EXPECT_TRUE(controls[i]) << "control " << i;
    for (size_t i = 0; i < d.toggles.size(); ++i) {
        EXPECT_TRUE(d.toggles[i].alive()) << i;
        EXPECT_TRUE(d.itemImage[i].alive()) << i;
    }
    EXPECT_EQ(d.skillUI.size(), 14u) << "an icon for no weapon and one for each of the 13";
}

TEST_F(BattleSceneTest, AfterTenSecondsTheDisplaysShowTheBattlesStart) {
    frames(600);
    game::GameController& d = director();
    EXPECT_EQ(d.textGem->text, "0");
    EXPECT_EQ(d.textBoom->text, "2");
    EXPECT_EQ(d.surMp->text, "0");
    EXPECT_EQ(d.totalMp->text, "/20");
    EXPECT_EQ(d.timeText->text, "00:10");
    EXPECT_EQ(d.skillImage->sprite, d.skillUI[0]);
    EXPECT_FALSE(d.endGUI->activeSelf());
    EXPECT_FALSE(d.pauseGUI->activeSelf());
    EXPECT_EQ(d.paueseText->text, "PAUSED\nSupply store ");
    EXPECT_EQ(d.comboText->transform().localPosition().x, 1000.0f);
    ASSERT_NE(ship(), nullptr);
    EXPECT_EQ(ship()->tag(), game::tag::Player);
}

TEST_F(BattleSceneTest, TheRunnersStateShowsTheBattlesStartValues) {
    frames(600);
    std::string state = game_->stateJson();
    for (const char* value : {"\"boomV\":2", "\"reviveNum\":3", "\"mpTotal\":20", "\"skillTimeFactor\":10",
                              "\"equiment2Lv\":0", "\"gemOneceV\":0", "\"data_games\":1", "\"GameController\":1",
                              "\"Player\":1"})
        EXPECT_NE(state.find(value), std::string::npos) << value << " in " << state;
}

TEST_F(BattleSceneTest, TheWaveBannerWaitsFoldedOnTheRowAtWorldYZero) {
    frames(1);
    game::GameController& d = director();
    EXPECT_EQ(d.waveText->transform().position().y, 0.0f);
    EXPECT_EQ(d.wavesImage->transform().localScale().y, 0.0f);
    d.WaveUIText(1);
    frames(60 * 6);
    EXPECT_EQ(d.waveText->transform().position().y, 0.0f);
    EXPECT_EQ(d.wavesImage->transform().localScale().y, 0.0f);
}

TEST_F(BattleSceneTest, TheBombButtonDropsTheShipsBomb) {
    frames(120);  // bombs are allowed 1.5 s after the ship starts
    eng::GameObject* button = engine().findByName("Bomb button");
    ASSERT_NE(button, nullptr);
    button->getComponent<eng::ui::Button>()->onClick.invoke();
    EXPECT_EQ(G_V_C::boomV, 1);
}

TEST_F(BattleSceneTest, EveryPickupKindHasItsTemplate) {
    for (int i = 0; i < game::kItemStyleCount; ++i) {
        auto style = static_cast<game::ItemStyle>(i);
        eng::GameObject* t = engine().getTemplate(content::itemTemplateName(style)).get();
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->tag(), game::tag::Items) << i;
        ASSERT_NE(t->getComponent<game::ItemGet>(), nullptr) << i;
        EXPECT_EQ(t->getComponent<game::ItemGet>()->itemStyle, style) << i;
        EXPECT_TRUE(t->getComponent<game::ItemGet>()->ziPowerUpEn.alive()) << i;
        EXPECT_NE(t->getComponent<eng::CircleCollider>(), nullptr) << i;
        EXPECT_NE(t->getComponent<game::GotoCharacter>(), nullptr) << i;
    }
}

TEST_F(BattleSceneTest, TheShipCollectsAPickupItTouches) {
    frames(90);
    G_V_C::gasV = 0;
    eng::instantiate(engine().getTemplate(content::itemTemplateName(game::ItemStyle::gasAdd5)),
                     ship()->transform().position(), 0.0f);
    frames(3);
    EXPECT_EQ(G_V_C::gasV, 5);
    EXPECT_EQ(G_V_C::gemOneceV, 5);
    EXPECT_EQ(director().gemSingleText->text, "+5");
    EXPECT_EQ(engine().findAllWithTag(game::tag::Items).size(), 0u);
}

TEST_F(BattleSceneTest, APickupThatTouchesAMagnetFieldFliesToTheShip) {
    frames(90);
    eng::Vec2 far{2.5f, 4.0f};
    eng::GameObject* gem =
        eng::instantiate(engine().getTemplate(content::itemTemplateName(game::ItemStyle::boomAdd)), far, 0.0f);
    eng::GameObject* field = engine().createObject("field");
    field->setTag(game::tag::Citie);
    field->transform().setPosition(far);
    field->addComponent<eng::CircleCollider>()->radius = 1.0f;
    frames(2);
    EXPECT_TRUE(gem->getComponent<game::GotoCharacter>()->isGoto);
    eng::destroy(field);
    int bombs = G_V_C::boomV;
    frames(180);
    EXPECT_EQ(G_V_C::boomV, bombs + 1) << "pulled in and collected";
}

}  // namespace
}  // namespace battle_test
