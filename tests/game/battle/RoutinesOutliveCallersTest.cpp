// The director's routines run on the director: they go on after the pick-up, ship or other
// object that asked for them is gone.
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Asks the director for the wave banner when it starts, and is destroyed in the same frame, as
// a short-lived caller would be.
struct OneShotCaller : eng::ComponentOf<OneShotCaller> {
    void start() override {
        if (auto* d = eng::findWithTag(game::tag::GameController)->getComponent<game::GameController>()) d->WaveUIText(4);
        eng::destroy(&gameObject());
    }
};

class OutliveTest : public BattleTest {
protected:
    void SetUp() override {
        makeDirector();
        frames(1);
    }
};

TEST_F(OutliveTest, TheBombCounterPulseOfABombPickupGoesOnAfterThePickupIsGone) {
    game::ItemGet* item = pickup(game::ItemStyle::boomAdd);
    frames(1);
    item->Gongneng();
    frames(1);
    ASSERT_EQ(engine.findByName("Pickup"), nullptr);
    frames(7);  // the fifth step: each 0.02 s wait lasts two frames
    EXPECT_FLOAT_EQ(director->hud.textBoom->transform().localScale().x, 2.0f);
    frames(10);
    EXPECT_FLOAT_EQ(director->hud.textBoom->transform().localScale().x, 1.0f);
}

TEST_F(OutliveTest, TheGemPopupOfAGemPickupFadesOnAfterThePickupIsGone) {
    game::ItemGet* item = pickup(game::ItemStyle::gasAdd20);
    frames(1);
    item->Gongneng();
    frames(20);
    ASSERT_EQ(engine.findByName("Pickup"), nullptr);
    float mid = director->hud.gemSingleText->color.a;
    EXPECT_GT(mid, 0.0f);
    frames(40);
    EXPECT_LT(director->hud.gemSingleText->color.a, 0.0f);
}

TEST_F(OutliveTest, TheWaveBannerOfACallerThatIsGoneStillSlidesIn) {
    engine.createObject("caller")->addComponent<OneShotCaller>();
    frames(2);
    ASSERT_EQ(engine.findByName("caller"), nullptr);
    EXPECT_EQ(director->hud.waveText->text, "WAVE 4");
    seconds(3.0);
    EXPECT_EQ(played("wave"), 1);
    EXPECT_EQ(director->hud.wavesImage->transform().localScale().y, 1.0f);
}

TEST_F(OutliveTest, AComboRewardGoesOnCountingAfterTheShipIsLost) {
    G_V_C::isComboReward = true;
    G_V_C::combo = 49;
    director->ComboAdd();  // 50: five gems
    frames(4);             // the second gem
    eng::destroy(ship());
    seconds(1.0);
    EXPECT_EQ(live("Items"), 2);
    EXPECT_EQ(director->hud.comboGemText->text, "+5 GEM");
}

TEST_F(OutliveTest, TheDirectorsRoutinesEndWithTheDirector) {
    director->WaveUIText(2);
    director->BoomUIText();
    eng::destroy(&director->gameObject());
    seconds(4.0);
    EXPECT_EQ(played("wave"), 0);
}

}  // namespace
}  // namespace battle_test
