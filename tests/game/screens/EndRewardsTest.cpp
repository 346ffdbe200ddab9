// The results screen's medal, the bonus-ship uses, the ad gift and the two exits.
#include <limits>

#include "content/art/Art.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/ui/Graphic.h"
#include "engine/render/SpriteLibrary.h"
#include "game/battle/NewRun.h"
#include "tests/game/screens/EndFixture.h"

namespace end_test {
namespace {

using Medal = game::EndController::Medal;
namespace sound = content::sound;

// Puts a finished run into the global state and the settings store, opens the results screen on it
// with visit(), and checks what it pays, shows and sounds. The run's values go in before visit(),
// since the bonus uses are stored with the first frame and the medal is judged against the best
// held before the run. Time then passes in frames of 1/64 s, and until() counts from the visit.
// The gift and the exits are driven by presses or by calling GiftAddGem directly. Tests that visit
// in a loop put the store, the globals or the recorded sounds back themselves.
struct MedalCase {
    int32_t gems;
    int32_t best;
    Medal medal;
};

// At each edge: b x 0.8 and b x 0.5 in single precision, so 375 x 0.8 is exactly 300.
TEST(EndMedal, TheMedalComparesTheRunWithTheBestBeforeIt) {
    // With a best of 0 the edges are the fixed 500, 300 and 100. Against a best the shares decide:
    // 374 x 0.8 is 299.2, so 299 falls to bronze, and half of 201 is 100.5, so 100 earns nothing.
    // Equalling the best, as 500 against 500, is still gold.
    const MedalCase cases[] = {
        {500, 500, Medal::gold},     {500, 501, Medal::silver},   {500, 0, Medal::gold},
        {499, 0, Medal::silver},     {300, 0, Medal::silver},     {299, 0, Medal::bronze},
        {100, 0, Medal::bronze},     {99, 0, Medal::none},        {300, 375, Medal::silver},
        {299, 374, Medal::bronze},   {100, 200, Medal::bronze},   {100, 201, Medal::none},
        {900, 1000, Medal::silver},  {799, 1000, Medal::bronze},  {2000, 10000, Medal::none},
        {0, 0, Medal::none},         {5000, 4999, Medal::gold},   {600, 1200, Medal::bronze},
    };
    for (const MedalCase& c : cases)
        EXPECT_EQ(game::EndController::medalFor(c.gems, c.best), c.medal) << c.gems << " against " << c.best;
}

TEST_F(EndTest, TheMedalShowsAtOneFifthOfASecondWithItsClip) {
    eng::Prefs::setInt("data_singlegem", 500);
    G_V_C::gemOneceV = 500;
    visit();
    until(0.2 - 1.0 / 64.0);
    EXPECT_EQ(screen().jiangpai->sprite, screen().putong);
    until(0.2);
    EXPECT_EQ(screen().jiangpai->sprite, screen().jinpai);
    EXPECT_EQ(played(sound::kReward), 1u);
    EXPECT_FLOAT_EQ(screen().jiangpai->gameObject().transform().localScale().x, 3.0f) << "it shrinks in from 3";
    until(0.5);
    EXPECT_FLOAT_EQ(screen().jiangpai->gameObject().transform().localScale().x, 1.0f);
}

TEST_F(EndTest, SilverAndBronzeSoundTheUnlockAndNoMedalSoundsNothing) {
    // The best comes first here and the gems second, the reverse of MedalCase, so a row can't be
    // copied between the two.
    struct Case {
        int32_t best, gems;
        Medal medal;
    };
    for (Case c : {Case{501, 500, Medal::silver}, Case{0, 150, Medal::bronze}, Case{0, 99, Medal::none}}) {
        // The pass with 150 gems beats its best of 0 and stores 150. Without this write the 99
        // gems of the next pass would be measured against 150 and lie above its half, 75.
        eng::Prefs::setInt("data_singlegem", c.best);
        G_V_C::gemOneceV = c.gems;
        // The recorder keeps its commands from one visit to the next, so the counts below would
        // otherwise include the clips of earlier passes.
        sounds->commands.clear();
        visit();
        until(0.3);
        const eng::SpritePtr expected = c.medal == Medal::silver   ? screen().yinpai
                                        : c.medal == Medal::bronze ? screen().tongpai
                                                                   : screen().putong;
        EXPECT_EQ(screen().jiangpai->sprite, expected) << c.gems;
        EXPECT_EQ(played(sound::kUnlock), c.medal == Medal::none ? 0u : 1u) << c.gems;
        EXPECT_EQ(played(sound::kReward), 0u) << c.gems;
    }
}

struct UsesCase {
    int32_t gems;
    int32_t fh, zf, fc;
};

// The uses are stored with the screen's first frame; each badge comes at its own time.
TEST_F(EndTest, BigHaulsEarnBonusUsesStoredAtOnceWithBadgesOneAfterAnother) {
    // The edges are 2000, 4000 and 5000, and the gains add up: 5000 gems earn one use of all
    // three.
    const UsesCase cases[] = {{1999, 0, 0, 0}, {2000, 1, 0, 0}, {3999, 1, 0, 0},
                              {4000, 1, 1, 0}, {4999, 1, 1, 0}, {5000, 1, 1, 1}};
    for (const UsesCase& c : cases) {
        G_V_C::numFh = 4;
        G_V_C::numZf = 0;
        G_V_C::numFc = 0;
        G_V_C::gemOneceV = c.gems;
        eng::Prefs::setInt("data_singlegem", 100000);  // no medal, so every reward clip is a use's
        visit();
        SCOPED_TRACE(c.gems);
        EXPECT_EQ(G_V_C::numFh, 4 + c.fh);
        // -1 stands for a count that was not written. With 1999 gems the global count is 4 and the
        // store still reads -1, so an unearned use leaves its key alone.
        EXPECT_EQ(stored("numfh"), c.fh ? 4 + c.fh : -1);
        EXPECT_EQ(stored("numzf"), c.zf ? 1 : -1);
        EXPECT_EQ(stored("numfc"), c.fc ? 1 : -1);
        // Marks the keys as unwritten again; otherwise the 5 stored by the row of 2000 gems would
        // also satisfy the row of 3999.
        eng::Prefs::setInt("numfh", -1);
        eng::Prefs::setInt("numzf", -1);
        eng::Prefs::setInt("numfc", -1);
    }
}

// Each wait starts in the frame of the step before it, so a step comes no earlier than its time
// and within a frame or two of it.
TEST_F(EndTest, TheBadgesComeAtHalfNineTenthsAndOneAndTwoFifthSeconds) {
    G_V_C::gemOneceV = 5000;
    eng::Prefs::setInt("data_singlegem", 100000);
    visit();
    eng::SpriteLibrary& lib = eng::SpriteLibrary::global();
    // A badge shows the lock until it is awarded, so the first frame with another picture is the
    // frame it comes in.
    const eng::SpritePtr lock = lib.find(content::art::kLockIcon);
    struct Step {
        double at;
        eng::Ref<eng::ui::Image> game::EndController::*badge;
        int ship;
    };
    const Step steps[] = {{0.5, &game::EndController::fenghuangAdd, 15},
                          {0.9, &game::EndController::zhanfuAdd, 16},
                          {1.4, &game::EndController::feicuiAdd, 17}};
    // -1 means not seen yet. It keeps the first frame of each badge from being overwritten, and a
    // badge that never comes fails the lower bound below.
    double shownAt[3] = {-1, -1, -1};
    size_t clipsThen[3] = {0, 0, 0};
    const double start = engine().time();
    while (engine().time() - start < 1.6) {
        frames(1);
        for (int i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && (screen().*steps[i].badge)->sprite != lock) {
                shownAt[i] = engine().time() - start;
                clipsThen[i] = played(sound::kReward);
            }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(steps[i].ship);
        EXPECT_EQ((screen().*steps[i].badge)->sprite, lib.find(content::art::shipSprite(steps[i].ship)));
        EXPECT_GE(shownAt[i], steps[i].at);
        EXPECT_LE(shownAt[i], steps[i].at + 3.0 / 64.0);
        EXPECT_EQ(clipsThen[i], static_cast<size_t>(i + 1)) << "one reward clip a badge";
    }
}

TEST_F(EndTest, LeavingBeforeTheBadgesKeepsTheUsesEarned) {
    G_V_C::gemOneceV = 6000;
    visit();
    until(0.3);
    press("ReturnMain");
    frames(1);
    EXPECT_EQ(engine().activeScene(), "EndAds");
    EXPECT_EQ(G_V_C::numFh, 1);
    EXPECT_EQ(G_V_C::numFc, 1);
    EXPECT_EQ(stored("numfh"), 1);
    EXPECT_EQ(stored("numzf"), 1);
    EXPECT_EQ(stored("numfc"), 1);
}

TEST_F(EndTest, WithTheSoundOffTheRewardsStillSoundButTheClickAndTheGiftDoNot) {
    G_V_C::isSound = false;
    // 2000 gems with no best stored give gold at 0.2 s and one use at 0.5 s, and both sound the
    // same reward clip; 0.6 s covers the two.
    G_V_C::gemOneceV = 2000;
    visit();
    until(0.6);
    EXPECT_EQ(played(sound::kReward), 2u) << "gold and the use of ship 15";
    press("ButtonBack");
    // The gift has the reward clip too, so a count that stays at 2 shows that it was silent.
    screen().GiftAddGem(game::EndController::kGiftBase);
    press("ReturnMain");
    EXPECT_EQ(played(sound::kReward), 2u);
    EXPECT_EQ(played(sound::kClick), 0u);
    G_V_C::isSound = true;
    visit();
    press("ButtonBack");
    EXPECT_EQ(played(sound::kClick), 1u);
}

// ---------------------------------------------------------------- the ad gift

TEST_F(EndTest, TheGiftPaysTheRunsGemsAndTheBaseAndStoresTheBankAtOnce) {
    G_V_C::gemOneceV = 1234;
    G_V_C::gasV = 10;
    visit();
    // The medal's clip at 0.2 s is the same as the gift's. Waiting past it and clearing the
    // recorder leaves just the gift's one.
    until(1.0);
    eng::GameObject* backdrop = nullptr;
    for (const eng::ObjRef& b : screen().groundUI)
        if (shown(b)) backdrop = b.get();
    ASSERT_NE(backdrop, nullptr);
    sounds->commands.clear();
    screen().GiftAddGem(game::EndController::kGiftBase);
    EXPECT_EQ(G_V_C::gasV, 1744);
    EXPECT_EQ(stored("gas"), 1744) << "a player who leaves now keeps the gift";
    EXPECT_EQ(text(screen().giftAddText), "+1734");
    EXPECT_TRUE(shown(screen().giftEare));
    EXPECT_FALSE(backdrop->activeInHierarchy()) << "the backdrop shown gives way to the gift";
    EXPECT_EQ(played(sound::kReward), 1u);
    EXPECT_EQ(text(screen().totalGemText), "Total:   10") << "the bank line changes when the panel closes";
    until(1.0 + 3.0 - 1.0 / 64.0);
    EXPECT_TRUE(shown(screen().giftEare));
    until(4.0);
    EXPECT_FALSE(shown(screen().giftEare));
    EXPECT_EQ(text(screen().totalGemText), "Total:   1744");
}

TEST_F(EndTest, TheClosedGiftsBankLineInKoreanHasNoColon) {
    G_V_C::languageNum = 4;
    G_V_C::gasV = 7;
    visit();
    EXPECT_EQ(text(screen().totalGemText), "합 계:   7");
    screen().GiftAddGem(game::EndController::kGiftBase);
    until(3.0);
    EXPECT_EQ(text(screen().totalGemText), "합 계   507");
}

TEST_F(EndTest, TwoGiftsAddTwiceAndEachClosesThreeSecondsAfterItself) {
    G_V_C::gemOneceV = 100;
    visit();
    screen().GiftAddGem(500);
    until(1.0);
    screen().GiftAddGem(500);
    EXPECT_EQ(G_V_C::gasV, 1200);
    until(3.0);
    EXPECT_FALSE(shown(screen().giftEare)) << "the first gift's close";
    until(3.5);
    // The first close has already hidden the panel. Showing it again by hand is the way to see
    // that the second close, 3 s after the gift at 1 s, hides it as well.
    screen().giftEare->setActive(true);
    until(4.0);
    EXPECT_FALSE(shown(screen().giftEare)) << "the second gift's close";
    EXPECT_EQ(stored("gas"), 1200);
}

TEST_F(EndTest, AGiftDuringTheLastOnesScaleInStillSettlesAtTheLaidOutScale) {
    visit();
    auto scale = [this] { return screen().giftImage->gameObject().transform().localScale(); };
    // Read before any gift. A second gift that took the half-shrunk scale it finds as its goal
    // would settle at the wrong size.
    const eng::Vec2 laidOut = scale();
    screen().GiftAddGem(500);
    until(0.2);
    screen().GiftAddGem(500);
    until(1.0);
    EXPECT_EQ(scale(), laidOut);
}

TEST_F(EndTest, TheGiftStopsTheBankAtTheLargestInt) {
    G_V_C::gasV = std::numeric_limits<int32_t>::max() - 100;
    G_V_C::gemOneceV = 1000;
    visit();
    screen().GiftAddGem(game::EndController::kGiftBase);
    EXPECT_EQ(G_V_C::gasV, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(text(screen().giftAddText), "+1500");
}

TEST_F(EndTest, TheWatchAdButtonWithoutAVideoChangesNothing) {
    engine().module<eng::ads::RewardedVideoService>()->setScript(*eng::ads::parseAdScript("none").script);
    G_V_C::gasV = 50;
    visit();
    frames(64);
    press("buttonAds");
    frames(10);
    EXPECT_EQ(G_V_C::gasV, 50);
    EXPECT_FALSE(shown(screen().giftEare));
    EXPECT_TRUE(screen().buttonAds->interactable);
}

// The video loads in half a second of real time and runs for one; only its reward pays.
TEST_F(EndTest, AWatchedVideoPaysTheGiftThroughTheBridgeAndRetiresTheButton) {
    G_V_C::gemOneceV = 1234;
    G_V_C::gasV = 10;
    visit();
    // 40 frames are 0.625 s: past the half second of loading here, still inside the one-second
    // video after the press, and past its end after the third run.
    frames(40);
    press("buttonAds");
    frames(40);
    EXPECT_EQ(G_V_C::gasV, 10) << "the video is still playing";
    EXPECT_TRUE(screen().buttonAds->interactable);
    frames(40);
    EXPECT_EQ(G_V_C::gasV, 1744);
    EXPECT_EQ(stored("gas"), 1744);
    EXPECT_EQ(text(screen().giftAddText), "+1734");
    EXPECT_FALSE(screen().buttonAds->interactable);
}

TEST_F(EndTest, TheGiftPanelTakesNoPressesSoTheExitsWorkWhileItShows) {
    visit();
    screen().GiftAddGem(game::EndController::kGiftBase);
    const auto graphics = screen().giftEare->getComponentsInChildren<eng::ui::Graphic>();
    ASSERT_FALSE(graphics.empty());
    for (const eng::ui::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->gameObject().name();
}

// ---------------------------------------------------------------- the exits

TEST_F(EndTest, PlayAgainResetsTheRunAndLoadsTheLoadingSceneHalfASecondLater) {
    // Not one of the bonus ships 15 to 17, after which the button is hidden. The fields below get
    // values a fresh run does not have, so that the reset shows in the checks.
    G_V_C::characterId = 9;
    G_V_C::CharacterHp = 0.0f;
    G_V_C::waveCount = 33;
    G_V_C::surScore = 8000;
    G_V_C::isShoot = true;
    G_V_C::skillTime = 12.0f;
    G_V_C::equiment1Lv = 5;
    G_V_C::gemOneceV = 2500;
    visit();
    const int32_t fh = G_V_C::numFh;
    // With time stopped beforehand, the scale of 1 read next can come only from the press.
    engine().setTimeScale(0.0f);
    press("againButton");
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_EQ(G_V_C::CharacterHp, 1.0f);
    EXPECT_EQ(G_V_C::waveCount, 1);
    EXPECT_EQ(G_V_C::surScore, 0);
    EXPECT_FALSE(G_V_C::isShoot);
    EXPECT_EQ(G_V_C::skillTime, 0.0f);
    EXPECT_EQ(G_V_C::equiment1Lv, 1);
    EXPECT_EQ(played(sound::kClick), 1u);
    const double pressed = engine().time();
    while (engine().activeScene() == "End" && engine().time() - pressed < 2.0) engine().step();
    EXPECT_EQ(engine().activeScene(), "Loading");
    EXPECT_GE(engine().time() - pressed, 0.5);
    EXPECT_LT(engine().time() - pressed, 0.5 + 2.0 / 64.0);
    EXPECT_EQ(G_V_C::characterId, 9);
    EXPECT_EQ(G_V_C::numFh, fh) << "no use is spent";
}

TEST_F(EndTest, TheReturnGoesThroughThePassThroughSceneButStraightHomeOnTheIPhone) {
    for (int pingTai : {0, 1}) {
        visit();
        G_V_C::pingTai = pingTai;  // after the screen's global-state object has set the desktop's 0
        engine().setTimeScale(0.0f);
        press("ReturnMain");
        EXPECT_EQ(engine().timeScale(), 1.0f);
        frames(1);
        EXPECT_EQ(engine().activeScene(), pingTai == 0 ? "EndAds" : "Main") << pingTai;
    }
    G_V_C::pingTai = 0;
    visit();
    press("ReturnMain");
    // The first frame lands in the pass-through; the 130 after it, about 2 s, are for that scene
    // to move on without a press.
    frames(1);
    frames(130);
    EXPECT_EQ(engine().activeScene(), "Main") << "the pass-through leads on to the hangar";
}

}  // namespace
}  // namespace end_test
