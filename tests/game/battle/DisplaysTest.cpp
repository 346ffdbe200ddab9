// The director's frame: the gem, bomb and MP displays, the special-weapon icon, the glow and the
// battle clock.
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Writes battle values or the director's clock directly, runs a frame or a few, and reads what the
// HUD shows. The director is started first, because its start resets several of these values;
// later frames then bring the current ones into the texts, bar, icon and glow. The edges are
// tested too: an MP maximum of 0, ids without an icon and a frozen clock.
TEST_F(BattleTest, TheDisplaysShowTheBattlesValuesAfterAFewFrames) {
    G_V_C::characterId = 2;  // MP maximum 40
    makeDirector();
    frames(1);
    G_V_C::gemOneceV = 125;
    G_V_C::boomV = 3;
    G_V_C::skillTime = 12.5f;
    G_V_C::equiment2Lv = 4;
    frames(3);
    EXPECT_EQ(director->hud.textGem->text, "125");
    EXPECT_EQ(director->hud.textBoom->text, "3");
    EXPECT_EQ(director->hud.surMp->text, "12.5");
    EXPECT_EQ(director->hud.totalMp->text, "/40");
    EXPECT_FLOAT_EQ(director->hud.sliderBar->value(), 12.5f / 40.0f);
    EXPECT_EQ(director->hud.skillImage->sprite, director->hud.skillUI[4]);
    EXPECT_TRUE(director->hud.skillImage->enabled());
    EXPECT_TRUE(director->hud.skillGuangdian->activeSelf());
}

TEST_F(BattleTest, MpIsShownInItsGeneralDecimalForm) {
    makeDirector();
    frames(1);
    // Up to seven significant digits and no trailing zeros: 7 shows as 7 and a third as 0.3333333.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"}, {7.0f, "7"}, {0.25f, "0.25"}, {19.99f, "19.99"}, {1.0f / 3.0f, "0.3333333"}, {300.0f, "300"}};
    for (auto [mp, shown] : cases) {
        G_V_C::skillTime = mp;
        frames(1);
        EXPECT_EQ(director->hud.surMp->text, shown);
    }
}

TEST_F(BattleTest, TheGlowShowsOnlyBetweenEmptyAndFull) {
    makeDirector();  // ship 0: MP maximum 20
    frames(1);
    // Both ends are shut out: the glow is off at 0 and at the full 20.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {0.5f, true}, {19.5f, true}, {20.0f, false}};
    for (auto [mp, shown] : cases) {
        G_V_C::skillTime = mp;
        frames(1);
        EXPECT_EQ(director->hud.skillGuangdian->activeSelf(), shown) << mp;
    }
}

TEST_F(BattleTest, AnMpMaximumOfZeroShowsAnEmptyBar) {
    makeDirector();
    frames(1);
    G_V_C::mpTotal = 0.0f;
    G_V_C::skillTime = 0.0f;
    frames(1);
    EXPECT_EQ(director->hud.sliderBar->value(), 0.0f);
    // 5 / 0 has no usable ratio, so the bar must stay at 0 as it does for 0 / 0.
    G_V_C::skillTime = 5.0f;
    frames(1);
    EXPECT_EQ(director->hud.sliderBar->value(), 0.0f);
    EXPECT_EQ(director->hud.totalMp->text, "/0");
}

TEST_F(BattleTest, ASpecialWeaponIdOutsideTheIconTableShowsNoIcon) {
    makeDirector();
    frames(1);
    for (int id : {14, -1, 1000}) {
        G_V_C::equiment2Lv = id;
        frames(1);
        EXPECT_EQ(director->hud.skillImage->sprite, nullptr) << id;
        EXPECT_FALSE(director->hud.skillImage->enabled()) << id;
    }
    // Three bad ids in a row give a single message.
    EXPECT_EQ(log.count("no special-weapon icon"), 1u);
    G_V_C::equiment2Lv = 0;
    frames(1);
    EXPECT_EQ(director->hud.skillImage->sprite, director->hud.skillUI[0]);
    EXPECT_TRUE(director->hud.skillImage->enabled());
}

TEST_F(BattleTest, TheClockShowsMinutesAndSeconds) {
    makeDirector();
    frames(1);
    struct Case {
        float before;
        const char* shown;
    };
    // A frame adds this before the text is made, so 60 - f lands on 60 and shows 01:00.
    const float f = static_cast<float>(kFrame);
    // Minutes are not capped at two digits or turned into hours: 6061 s is 101 x 60 + 1, shown as
    // 101:01.
    const Case cases[] = {{0.0f, "00:00"}, {59.0f, "00:59"},    {60.0f - f, "01:00"},
                          {5999.5f - f, "99:59"}, {6000.0f - f, "100:00"}, {6061.0f, "101:01"}};
    for (const Case& c : cases) {
        director->timerSpend = c.before;
        frames(1);
        EXPECT_EQ(director->hud.timeText->text, c.shown) << c.before;
    }
    EXPECT_EQ(director->minute, 101);
    EXPECT_EQ(director->second, 1);
}

TEST_F(BattleTest, TheClockStandsStillWhileTimeIsFrozen) {
    makeDirector();
    seconds(1.0);
    float at = director->timerSpend;
    engine.setTimeScale(0.0f);
    frames(10);
    EXPECT_EQ(director->timerSpend, at);
    engine.setTimeScale(1.0f);
    frames(64);
    // Exact equality holds, since 64 steps of 1/64 s add up to 1 without rounding in binary.
    EXPECT_EQ(director->timerSpend, at + 1.0f);
}

}  // namespace
}  // namespace battle_test
