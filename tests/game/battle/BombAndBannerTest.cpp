// The bomb button, the counter pulses, the "+n" gem pop-up and the wave banner.
#include "engine/tween/Tween.h"
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {
namespace {

using game::G_V_C;

// Drives the director's feedback calls on a battle that has already started, then steps frames to
// watch the counters, the pop-up and the banner change. Sounds are counted by played() and
// messages by log, while bombs fired are counted on the ship's RecordingControl. The banner waits
// in game time and stops with it, whereas the pop-up moves on with the rendered frames even when
// time is frozen.
class DirectorTest : public BattleTest {
protected:
    void SetUp() override {
        makeDirector();
        // The ship is made in this frame, and control() follows ship() without a null check.
        frames(1);
    }
    RecordingControl* control() const { return ship()->getComponent<RecordingControl>(); }
    float boomScale() const { return director->hud.textBoom->transform().localScale().x; }
};

TEST_F(DirectorTest, TheBombButtonFiresTheShipsBombAndStaysQuietWhileBombsAreLeft) {
    director->TakeABoom();
    EXPECT_EQ(control()->booms, 1);
    EXPECT_EQ(G_V_C::boomV, 1);
    EXPECT_EQ(director->hud.playerController.get(), control());
    frames(2);
    EXPECT_EQ(played("noBoom"), 0);
    EXPECT_EQ(boomScale(), 1.0f);
}

TEST_F(DirectorTest, TheButtonThatUsesTheLastBombAlsoPulsesAndBuzzesWhateverTheSoundSwitch) {
    G_V_C::boomV = 1;
    G_V_C::isSound = false;
    director->TakeABoom();
    EXPECT_EQ(control()->booms, 1);
    // The count is looked at after the shot: the bomb fires, 1 drops to 0, and the no-bomb
    // feedback follows from the same press.
    EXPECT_EQ(G_V_C::boomV, 0);
    frames(1);
    EXPECT_EQ(played("noBoom"), 1);
    EXPECT_GT(boomScale(), 1.0f);
    EXPECT_EQ(log.count("此处要添加一个失败操作的声音"), 1u);
}

TEST_F(DirectorTest, TheBombButtonWithoutAShipOnlyLogsAndGivesTheNoBombFeedback) {
    eng::destroy(ship());
    frames(1);
    G_V_C::boomV = 0;
    director->TakeABoom();
    frames(1);
    EXPECT_EQ(log.count("战机已死亡"), 1u);
    EXPECT_EQ(played("noBoom"), 1);
}

TEST_F(DirectorTest, AShipWithoutAControlComponentFiresNothing) {
    G_V_C::gameObjCharacter = engine.createObject("bare ship");
    director->TakeABoom();
    // The press takes no bomb when nothing can fire it.
    EXPECT_EQ(G_V_C::boomV, 2);
    EXPECT_EQ(log.count("no control component"), 1u);
}

TEST_F(DirectorTest, TheShipFindsTheDirectorByItsTagForTheNoBombSoundAndPulse) {
    game::ShipDirector* d = game::ShipDirector::on(eng::findWithTag(game::tag::GameController));
    ASSERT_EQ(d, director);
    EXPECT_EQ(d->noBoomClip(), director->soundNoBoom);
    d->BoomUIText();
    frames(8);
    EXPECT_FLOAT_EQ(boomScale(), 2.0f);
}

TEST_F(DirectorTest, APulseGrowsTheCounterFiveStepsAndShrinksItBack) {
    director->BoomUIText();
    EXPECT_FLOAT_EQ(boomScale(), 1.2f);  // the first step runs at once
    frames(8);                           // each 0.02 s wait lasts two frames of 1/64 s
    // Five steps of 0.2 make 1.0 + 1.0 = 2.0: one at the call and four more after two frames each.
    EXPECT_FLOAT_EQ(boomScale(), 2.0f);
    frames(10);
    EXPECT_FLOAT_EQ(boomScale(), 1.0f);
    EXPECT_FLOAT_EQ(director->hud.textBoom->transform().localScale().y, 1.0f);
}

TEST_F(DirectorTest, OverlappingPulsesAddUpAndStillEndWhereTheyBegan) {
    director->BoomUIText();
    frames(2);
    // Each pulse adds and takes off its own steps of 0.2. Eight frames after the first call that
    // pulse has given 1.0 and the second one, started two frames later, 0.8, so the scale is near
    // 2.8; steps that set a fixed scale would stop at 2.0.
    director->BoomUIText();
    seconds(0.1);
    EXPECT_GT(boomScale(), 2.0f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(boomScale(), 1.0f);
}

TEST_F(DirectorTest, TheGemCounterPulsesInSmallerSteps) {
    director->GemUIText();
    frames(8);
    // Steps of 0.1 here: 1.0 + 5 x 0.1.
    EXPECT_FLOAT_EQ(director->hud.textGem->transform().localScale().x, 1.5f);
    frames(10);
    EXPECT_FLOAT_EQ(director->hud.textGem->transform().localScale().x, 1.0f);
}

TEST_F(DirectorTest, TheGemPopupFadesOverFiftyOneRenderedFramesAlsoWhilePaused) {
    engine.setTimeScale(0.0f);
    director->GemSingleText(20);
    EXPECT_EQ(director->hud.gemSingleText->text, "+20");
    eng::Color c = director->hud.gemSingleText->color;
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 1.0f);
    EXPECT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.98f);
    frames(49);
    // Fifty steps of 0.02 have run, the first inside the call. That is 1.0 - 1.0 on paper, but
    // rounding leaves a trace above 0, which is why a 51st step runs.
    EXPECT_GT(director->hud.gemSingleText->color.a, 0.0f);
    frames(1);  // the 51st step
    EXPECT_LT(director->hud.gemSingleText->color.a, 0.0f);
    float last = director->hud.gemSingleText->color.a;
    frames(5);
    EXPECT_EQ(director->hud.gemSingleText->color.a, last);
}

TEST_F(DirectorTest, TheWaveBannerSaysTheWaveInThePlayersLanguage) {
    const std::pair<int, const char*> cases[] = {{0, "WAVE 7"}, {1, "第7波"}, {2, "第7波"}, {3, "WAVE 7"}};
    for (auto [language, shown] : cases) {
        G_V_C::languageNum = language;
        director->WaveUIText(7);
        EXPECT_EQ(director->hud.waveText->text, shown);
        EXPECT_EQ(director->hud.waveNumText->text, shown);
    }
}

TEST_F(DirectorTest, TheWaveBannerSlidesInAfterTwoSecondsAndOutAgain) {
    eng::Transform& text = director->hud.waveText->transform();
    eng::Transform& back = director->hud.wavesImage->transform();
    // 540 is the resting place: the slide-in begins at 540 - 2000 = -1460, and the banner must end
    // at 540 again, ready for the next wave.
    text.setPosition({540.0f, 0.0f});
    director->WaveUIText(3);
    seconds(1.9);
    EXPECT_EQ(text.position().x, 540.0f);
    EXPECT_EQ(back.localScale().y, 0.0f);
    EXPECT_EQ(played("wave"), 0);
    seconds(0.2);  // the slide-in has begun from 2000 to the left
    EXPECT_EQ(played("wave"), 1);
    EXPECT_LT(text.position().x, 0.0f);
    seconds(0.9);
    EXPECT_EQ(text.position().x, 540.0f);
    EXPECT_EQ(back.localScale().y, 1.0f);
    seconds(1.5);  // sliding out to the right
    EXPECT_GT(text.position().x, 540.0f);
    seconds(1.0);
    EXPECT_EQ(text.position(), (eng::Vec2{540.0f, 0.0f}));
    EXPECT_EQ(back.localScale().y, 0.0f);
}

TEST_F(DirectorTest, TheWaveBannerIsSilentWithTheSoundOff) {
    G_V_C::isSound = false;
    director->WaveUIText(1);
    seconds(6.0);
    EXPECT_EQ(played("wave"), 0);
}

TEST_F(DirectorTest, BannerWaitsStandStillWhilePaused) {
    director->WaveUIText(1);
    engine.setTimeScale(0.0f);
    // 500 frames are about 7.8 s of rendering, far past the 2 s wait, yet none of it may count.
    frames(500);
    engine.setTimeScale(1.0f);
    seconds(1.9);
    EXPECT_EQ(played("wave"), 0);
    seconds(0.2);
    EXPECT_EQ(played("wave"), 1);
}

}  // namespace
}  // namespace battle_test
