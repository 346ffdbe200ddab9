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
    // The scene is searched by tag and by type, as game code would search it, so a retagged object
    // fails here even when it still exists. ASSERT is used where the result is dereferenced
    // further down: it ends the test on null, while an EXPECT would run on into the dereference.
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
    // The flags are gathered into plain arrays so that one loop can check them and go on past a
    // failure, listing all the unset references in one run. The number in the message is the
    // position in the array: "object 3" is `skillGuangdian`. Inserting an entry in the middle
    // shifts the numbers after it.
    const bool objects[] = {d.character.alive(),
                            d.ComboGemObj.alive(),
                            d.reviveAddBomb.alive(),
                            d.hud.skillGuangdian.alive(),
                            d.deathPanel.endGUI.alive(),
                            d.deathPanel.contiuneGround.alive(),
                            d.pausePanel.pauseGUI.alive(),
                            d.pausePanel.collectUIObj.alive(),
                            d.pausePanel.meunGroundObj.alive()};
    for (size_t i = 0; i < std::size(objects); ++i) EXPECT_TRUE(objects[i]) << "object " << i;
    const bool texts[] = {d.hud.textGem.alive(),
                          d.hud.textBoom.alive(),
                          d.hud.waveText.alive(),
                          d.hud.waveNumText.alive(),
                          d.hud.gemSingleText.alive(),
                          d.hud.surMp.alive(),
                          d.hud.totalMp.alive(),
                          d.hud.comboText.alive(),
                          d.hud.comboGemText.alive(),
                          d.hud.timeText.alive(),
                          d.deathPanel.reviveTextGas.alive(),
                          d.deathPanel.reviveTextTotalGem.alive(),
                          d.deathPanel.continueText.alive(),
                          d.pausePanel.ItemsText.alive(),
                          d.pausePanel.buyText.alive(),
                          d.pausePanel.buyGemText.alive(),
                          d.pausePanel.collectGemText.alive(),
                          d.pausePanel.optionsandmenu.alive(),
                          d.pausePanel.paueseText.alive()};
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_TRUE(texts[i]) << "text " << i;
    const bool controls[] = {d.hud.wavesImage.alive(),
                             d.hud.sliderBar.alive(),
                             d.hud.skillImage.alive(),
                             d.deathPanel.reviveButtomGas.alive(),
                             d.deathPanel.reviveButtomAds.alive(),
                             d.deathPanel.reviveButtomHome.alive(),
                             d.pausePanel.PAUSE_Image.alive(),
                             d.pausePanel.pauseGoon.alive(),
                             d.pausePanel.pauseHome.alive(),
                             d.pausePanel.pauseSound.alive(),
                             d.pausePanel.itemsObj.alive(),
                             d.pausePanel.itemTextGround.alive(),
                             d.pausePanel.itemBuy.alive(),
                             d.pausePanel.buyButton.alive()};
    for (size_t i = 0; i < std::size(controls); ++i) EXPECT_TRUE(controls[i]) << "control " << i;
    // One index serves both arrays, because each toggle has its own picture. The bound comes from
    // `toggles` alone, so `itemImage` must be at least as long.
    for (size_t i = 0; i < d.pausePanel.toggles.size(); ++i) {
        EXPECT_TRUE(d.pausePanel.toggles[i].alive()) << i;
        EXPECT_TRUE(d.pausePanel.itemImage[i].alive()) << i;
    }
    // Entry 0 is the icon for no weapon, which makes the size 1 + 13 = 14. A new weapon needs an
    // icon as well as a change to this number.
    EXPECT_EQ(d.hud.skillUI.size(), 14u) << "an icon for no weapon and one for each of the 13";
}

TEST_F(BattleSceneTest, AfterTenSecondsTheDisplaysShowTheBattlesStart) {
    // Sixty frames make one second, so 600 frames are the 10 s that the clock below shows as
    // "00:10".
    frames(600);
    game::GameController& d = director();
    EXPECT_EQ(d.hud.textGem->text, "0");
    EXPECT_EQ(d.hud.textBoom->text, "2");
    EXPECT_EQ(d.hud.surMp->text, "0");
    // The total carries its own slash because the current and the total MP are two separate texts,
    // read side by side as "0/20".
    EXPECT_EQ(d.hud.totalMp->text, "/20");
    EXPECT_EQ(d.hud.timeText->text, "00:10");
    // The sprite is compared with the director's own entry 0, so the test holds whatever picture
    // is used for having no weapon.
    EXPECT_EQ(d.hud.skillImage->sprite, d.hud.skillUI[0]);
    EXPECT_FALSE(d.deathPanel.endGUI->activeSelf());
    EXPECT_FALSE(d.pausePanel.pauseGUI->activeSelf());
    // The space after "store" belongs to the title; the comparison is exact and fails without it.
    EXPECT_EQ(d.pausePanel.paueseText->text, "PAUSED\nSupply store ");
    EXPECT_EQ(d.hud.comboText->transform().localPosition().x, 1000.0f);
    ASSERT_NE(ship(), nullptr);
    EXPECT_EQ(ship()->tag(), game::tag::Player);
}

TEST_F(BattleSceneTest, TheRunnersStateShowsTheBattlesStartValues) {
    frames(600);
    // The state is read by field name, so renaming a field in the runner's output breaks this test
    // even if the value behind it stays right.
    const eng::json::Value state = game_->stateValues();
    struct Field {
        const char* name;
        int value;
    };
    // The fallback of -1 differs from each expected value. With 0 as the fallback, a field absent
    // from the state would pass for `equiment2Lv` and `gemOneceV`, which are expected to be 0.
    for (const Field f : {Field{"boomV", 2}, Field{"reviveNum", 3}, Field{"mpTotal", 20}, Field{"skillTimeFactor", 10},
                          Field{"equiment2Lv", 0}, Field{"gemOneceV", 0}, Field{"data_games", 1}})
        EXPECT_EQ(state.value(f.name, -1), f.value) << f.name << " in " << state;
    EXPECT_EQ(state["objects"].value("GameController", 0), 1) << state["objects"];
    EXPECT_EQ(state["objects"].value("Player", 0), 1);
}

TEST_F(BattleSceneTest, TheWaveBannerWaitsFoldedOnTheRowAtWorldYZero) {
    // One frame lets the director's start run before the banner's resting place is read.
    frames(1);
    game::GameController& d = director();
    EXPECT_EQ(d.hud.waveText->transform().position().y, 0.0f);
    EXPECT_EQ(d.hud.wavesImage->transform().localScale().y, 0.0f);
    d.WaveUIText(1);
    // Six seconds give the banner time to open and fold again. The same two checks before and
    // after show that a full showing leaves neither a shifted row nor a remaining height.
    frames(60 * 6);
    EXPECT_EQ(d.hud.waveText->transform().position().y, 0.0f);
    EXPECT_EQ(d.hud.wavesImage->transform().localScale().y, 0.0f);
}

TEST_F(BattleSceneTest, TheBombButtonDropsTheShipsBomb) {
    // 120 frames are 2 s, which leaves half a second beyond the 1.5 s wait. A shorter run would
    // press the button while bombs are still refused.
    frames(120);  // bombs are allowed 1.5 s after the ship starts
    eng::GameObject* button = engine().findByName("Bomb button");
    ASSERT_NE(button, nullptr);
    // Invoking the event runs the listeners wired by the scene without simulating a pointer. The
    // count drops from the starting 2 to 1 within the call, as no frame runs before the check.
    button->getComponent<eng::ui::Button>()->onClick.invoke();
    EXPECT_EQ(G_V_C::boomV, 1);
}

TEST_F(BattleSceneTest, EveryPickupKindHasItsTemplate) {
    // The cast relies on the pick-up kinds being numbered from 0 without gaps. A kind added
    // without raising `kItemStyleCount` is not visited here.
    for (int i = 0; i < game::kItemStyleCount; ++i) {
        auto style = static_cast<game::ItemStyle>(i);
        eng::GameObject* t = engine().getTemplate(content::itemTemplateName(style)).get();
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->tag(), game::tag::Items) << i;
        ASSERT_NE(t->getComponent<game::ItemGet>(), nullptr) << i;
        // This catches a template registered under another kind's name: the lookup would succeed,
        // but the pick-up would give the wrong reward.
        EXPECT_EQ(t->getComponent<game::ItemGet>()->itemStyle, style) << i;
        EXPECT_TRUE(t->getComponent<game::ItemGet>()->ziPowerUpEn.alive()) << i;
        // The collider lets the pick-up notice the ship or a magnet field, and `GotoCharacter`
        // carries it to the ship. The next two tests exercise both.
        EXPECT_NE(t->getComponent<eng::CircleCollider>(), nullptr) << i;
        EXPECT_NE(t->getComponent<game::GotoCharacter>(), nullptr) << i;
    }
}

TEST_F(BattleSceneTest, TheShipCollectsAPickupItTouches) {
    frames(90);
    // The bank can hold gems from elsewhere, so it is emptied to make the expected 5 exact.
    // `gemOneceV` needs no such step, because the battle's start sets it to 0.
    G_V_C::gasV = 0;
    // Created on the ship's own position, the pick-up overlaps it from the start and needs no
    // flight.
    eng::instantiate(engine().getTemplate(content::itemTemplateName(game::ItemStyle::gasAdd5)),
                     ship()->transform().position(), 0.0f);
    frames(3);
    EXPECT_EQ(G_V_C::gasV, 5);
    EXPECT_EQ(G_V_C::gemOneceV, 5);
    EXPECT_EQ(director().hud.gemSingleText->text, "+5");
    // The collected pick-up must be gone as well as counted; one left behind could be collected
    // again.
    EXPECT_EQ(engine().findAllWithTag(game::tag::Items).size(), 0u);
}

TEST_F(BattleSceneTest, APickupThatTouchesAMagnetFieldFliesToTheShip) {
    frames(90);
    // The spot is away from the ship, so that the first contact is with the field and not with the
    // ship itself.
    eng::Vec2 far{2.5f, 4.0f};
    eng::GameObject* gem =
        eng::instantiate(engine().getTemplate(content::itemTemplateName(game::ItemStyle::boomAdd)), far, 0.0f);
    eng::GameObject* field = engine().createObject("field");
    // The tag is what makes this bare circle count as a magnet field; the object has no behaviour
    // of its own.
    field->setTag(game::tag::Citie);
    field->transform().setPosition(far);
    field->addComponent<eng::CircleCollider>()->radius = 1.0f;
    frames(2);
    EXPECT_TRUE(gem->getComponent<game::GotoCharacter>()->isGoto);
    // The field goes as soon as the pull has begun, so the flight has to finish without it.
    eng::destroy(field);
    // The count is read just before the flight, so the check needs only the difference of one.
    // `gem` is not used after this, since collecting a pick-up removes it.
    int bombs = G_V_C::boomV;
    frames(180);
    EXPECT_EQ(G_V_C::boomV, bombs + 1) << "pulled in and collected";
}

}  // namespace
}  // namespace battle_test
