// The hangar's gifts, panels and difficulty on the real hangar: the refresh of the gift button,
// the shared payout and its close, the ad gift, the envelopes, the follow button, the menu
// overlay, the difficulty ring, the story button, quitting, the sound switch and the music.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"
#include "game/screens/MenuController.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"
#include "game/state/Tags.h"
#include "tests/game/screens/HangarFixture.h"

namespace {

using game::G_V_C;
namespace keys = game::keys;
using Kind = eng::AudioCommand::Kind;

// Runs the real hangar at 60 frames a second and checks its gifts, panels, difficulty, sound and
// ways out. Values go into the store through keys before open(), whose first frame runs the
// screen's start; after that a test taps objects by path or calls the methods of menu() directly.
// Two times are at work: frames drive the refresh timer, the scale-in and the close of the gift
// panel, while the gift's wait is measured on a fixed clock that stands at this moment until a
// test advances it. Results are read from the panels, G_V_C, the store and the recorded sounds.
constexpr const char* kNow = "2026-03-01 12:00:00";
// Counted with the frame that open() runs. Later refreshes follow about a second apart, at frames
// 360, 420 and so on.
constexpr int kFirstRefresh = 300;  // 5 s at 1/60
constexpr int kSecond = 60;

class HangarPanels : public hangar_test::HangarTest {
protected:
    // The member initialisers run before this body and the base has already built the game, so
    // both the clock and the platform exist here. A later rebuild() makes a new engine, which
    // needs the clock set again.
    HangarPanels() { engine().module<eng::Platform>()->setClock(clock); }

    // The screen's start, on a store that may have been filled first. The follow panel, which a
    // first start shows over everything, is taken as seen unless a test wants it.
    void open(bool followPanelSeen = true) {
        // Has to be stored before the first frame, since the start reads it there to decide on the
        // follow panel.
        if (followPanelSeen) keys::upgrade119.write(1);
        frames(1);
    }
    // False for an empty reference and also when a parent is hidden; where a test needs an
    // object's own flag it uses activeSelf().
    static bool on(const eng::ObjRef& o) { return o && o->activeInHierarchy(); }
    static std::string textOf(const eng::Ref<eng::ui::Text>& t) { return t ? t->text : "(none)"; }
    size_t played(std::string_view clip) { return sounds().count(Kind::Start, clip); }
    size_t clicks() { return played(menu().soundButton->name()); }
    size_t chimes() { return played(menu().soundjinpai->name()); }
    eng::Vec2 giftScale() { return menu().gift.giftImage->gameObject().transform().localScale(); }
    const std::vector<std::string>& opened() { return engine().module<eng::Platform>()->openedUrls(); }
    eng::AudioSource* musicSource() {
        eng::GameObject* holder = engine().findWithTag(game::tag::Music);
        return holder ? holder->getComponent<eng::AudioSource>() : nullptr;
    }
    void pressSoundSwitch() { tap("Hangar/meunGroundObj/Panel/rightObj/Sound switch"); }

    std::shared_ptr<eng::FixedClock> clock = std::make_shared<eng::FixedClock>(*eng::parseDateTime(kNow));
};

TEST_F(HangarPanels, OnAFreshInstallTheFirstRefreshFindsTheGiftReady) {
    open();
    // open() ran frame 1, so this stops at frame 299, and the single frame further down is number
    // 300.
    frames(kFirstRefresh - 2);
    EXPECT_FALSE(on(menu().gift.giftButton)) << "the layout's waiting state holds until the first refresh";
    EXPECT_TRUE(on(menu().gift.giftButtonUn));
    frames(1);
    EXPECT_TRUE(on(menu().gift.giftButton));
    EXPECT_FALSE(on(menu().gift.giftButtonUn));
    EXPECT_EQ(G_V_C::timeGift, "2019-01-01 10:10:10");
}

TEST_F(HangarPanels, TheRefreshShowsTheMinutesLeftByTheClock) {
    keys::giftTime.write("2026-03-01 11:59:35");
    open();
    frames(kFirstRefresh);
    EXPECT_FALSE(on(menu().gift.giftButton));
    EXPECT_TRUE(on(menu().gift.giftButtonUn));
    EXPECT_EQ(textOf(menu().gift.giftUnText), "0h 5m");
    // 265 s on top of the stored 25 make 290, which leaves 10 s; a started minute counts as a
    // whole one, so the text says 1m.
    clock->advance(4 * 60 + 25);  // 4 min 50 s after the gift
    frames(kSecond);
    EXPECT_EQ(textOf(menu().gift.giftUnText), "0h 1m");
    clock->advance(10);  // 5 min
    frames(kSecond);
    EXPECT_TRUE(on(menu().gift.giftButton));
    EXPECT_FALSE(on(menu().gift.giftButtonUn));
}

TEST_F(HangarPanels, TheAdGiftPaysShowsThePanelAndRestartsTheWait) {
    keys::gas.write(250);
    // Half of 1235 rounded down is 617, plus 1000 makes a gift of 1617, and with the 250 in the
    // bank 1867.
    keys::data_singlegem.write(1235);
    open();
    frames(kFirstRefresh);
    ASSERT_TRUE(on(menu().gift.giftButton));
    menu().GiftAddGem();
    EXPECT_EQ(G_V_C::gasV, 1867);
    EXPECT_EQ(keys::gas.read(), 1867);
    EXPECT_TRUE(on(menu().gift.giftEare));
    EXPECT_EQ(textOf(menu().gift.giftAddText), "+1617");
    EXPECT_EQ(giftScale(), (eng::Vec2{3.0f, 3.0f}));
    EXPECT_EQ(chimes(), 1u);
    EXPECT_FALSE(on(menu().gift.giftButton));
    EXPECT_TRUE(on(menu().gift.giftButtonUn));
    EXPECT_EQ(textOf(menu().gift.giftUnText), "0h 5m");
    EXPECT_EQ(keys::giftTime.read(), kNow);

    frames(30);
    EXPECT_EQ(giftScale(), (eng::Vec2{1.0f, 1.0f})) << "scaled in within 0.5 s";
    EXPECT_EQ(textOf(menu().topBars.gasText), "250") << "the display waits for the panel to close";
    frames(3 * kSecond - 31);
    EXPECT_TRUE(on(menu().gift.giftEare));
    frames(2);  // 3 s, give or take the clock's last bit at 1/60
    EXPECT_FALSE(on(menu().gift.giftEare));
    EXPECT_EQ(textOf(menu().topBars.gasText), "1867");
    // Refreshes keep running through these four seconds, but the clock has not moved, so the wait
    // still reads five minutes.
    frames(4 * kSecond);
    EXPECT_FALSE(on(menu().gift.giftButton)) << "the refreshes keep the wait";
    EXPECT_EQ(textOf(menu().gift.giftUnText), "0h 5m");
}

TEST_F(HangarPanels, TwoPayoutsOverlapAndTheFirstCloseHidesThePanel) {
    open();
    menu().HongBao1(300);
    frames(kSecond);
    menu().HongBao2(500);
    EXPECT_EQ(textOf(menu().gift.giftAddText), "+500");
    EXPECT_EQ(G_V_C::gasV, 800);
    EXPECT_FALSE(on(menu().gift.hongbaoObj1));
    EXPECT_FALSE(on(menu().gift.hongbaoObj2));
    EXPECT_EQ(keys::hongbao20201.read(), 1);
    EXPECT_EQ(keys::hongbao20202.read(), 1);
    EXPECT_EQ(keys::hongbao20203.read(), 0);
    // Frame 181 after the first payout but 121 after the second: the first close hides the panel
    // for both, and the second, a second later, finds it hidden and leaves it so.
    frames(2 * kSecond + 1);  // 3 s after the first
    EXPECT_FALSE(on(menu().gift.giftEare));
    EXPECT_EQ(textOf(menu().topBars.gasText), "800");
    frames(kSecond);
    EXPECT_FALSE(on(menu().gift.giftEare));
    EXPECT_EQ(keys::gas.read(), 800);
    EXPECT_EQ(chimes(), 2u);
}

TEST_F(HangarPanels, APayoutDuringTheScaleInStillSettlesAtTheLaidOutScale) {
    open();
    const eng::Vec2 laidOut = giftScale();
    menu().HongBao1(1);
    // Eight frames are about 0.13 s, well inside the half-second scale-in. The second payout must
    // aim for the laid-out scale and not for the one it finds.
    frames(8);
    menu().HongBao2(1);
    frames(kSecond);
    EXPECT_EQ(giftScale(), laidOut);
}

TEST_F(HangarPanels, TheBankHoldsAtTheLargestInt) {
    // Ten short of the limit: 100 more would not fit, and neither would the follow button's 100000
    // after it.
    keys::gas.write(INT_MAX - 10);
    open();
    menu().HongBao3(100);
    EXPECT_EQ(G_V_C::gasV, INT_MAX);
    EXPECT_EQ(keys::gas.read(), INT_MAX);
    menu().EnterURLButton();
    EXPECT_EQ(G_V_C::gasV, INT_MAX);
}

TEST_F(HangarPanels, TheFollowButtonPaysOnceAndOpensTheStorePageEveryTime) {
    open(false);
    ASSERT_TRUE(on(menu().followPanel.eare10)) << "shown by the first start";
    tap("Hangar/eare10/Panel/goTapButton10");
    EXPECT_EQ(G_V_C::gasV, 100000);
    EXPECT_EQ(keys::gas.read(), 100000);
    EXPECT_EQ(keys::guanzhu10W.read(), 1);
    EXPECT_TRUE(on(menu().gift.giftEare));
    EXPECT_TRUE(on(menu().followPanel.eare10)) << "paying neither shows nor hides the follow panel";
    // With guanzhu10W already 1 the second press adds nothing to the bank, yet it opens the page
    // again, hence two entries.
    menu().EnterURLButton();
    EXPECT_EQ(G_V_C::gasV, 100000);
    const std::string details = "https://play.example.com/store/apps/details?id=com.example.corvane";
    EXPECT_EQ(opened(), (std::vector<std::string>{details, details}));

    // The language stays 1 for the presses that follow, and pingTai picks the store: 0 and 1 open
    // a page, 2 opens none. Five presses therefore leave four pages.
    G_V_C::languageNum = 1;
    menu().EnterURLButton();
    G_V_C::pingTai = 1;
    menu().EnterURLButton();
    G_V_C::pingTai = 2;
    menu().EnterURLButton();
    ASSERT_EQ(opened().size(), 4u) << "a platform without a store opens nothing";
    EXPECT_EQ(opened()[2], "https://store.example.cn/app/corvane");
    EXPECT_EQ(opened()[3], "https://apps.example.com/cn/app/id1000000000?mt=8&action=write-review");
}

TEST_F(HangarPanels, TheMenuOverlayOpensOnEitherPageAndClosesWithTheBackButton) {
    open();
    tap("Hangar/BottomBar/ButtonMeun");
    EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), "DATA");
    EXPECT_TRUE(on(menu().menuOverlay.meunGroundObj));
    EXPECT_TRUE(on(menu().menuOverlay.leftObj));
    EXPECT_TRUE(on(menu().statisticsPage.dataEare));
    EXPECT_FALSE(on(menu().menuOverlay.rightObj));
    tap("Hangar/meunGroundObj/Panel/ButtonBack");
    EXPECT_FALSE(on(menu().menuOverlay.meunGroundObj));
    // activeSelf() instead of on(): with the overlay closed, on() is false for its children
    // whatever their own flags, and would not show that the back button cleared them.
    EXPECT_FALSE(menu().menuOverlay.leftObj->activeSelf());
    EXPECT_FALSE(menu().menuOverlay.rightObj->activeSelf());
    EXPECT_TRUE(menu().statisticsPage.dataEare->activeSelf()) << "the back button leaves the statistics alone";
    tap("Hangar/BottomBar/ButtonOptions");
    EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), "OPTION");
    EXPECT_TRUE(on(menu().menuOverlay.rightObj));
    EXPECT_FALSE(menu().statisticsPage.dataEare->activeSelf());
    menu().ButtonBack();
    tap("Hangar/SecondRow/OpenNewsButton");
    EXPECT_TRUE(on(menu().followPanel.eare10));
    tap("Hangar/eare10/Panel/xButton10");
    EXPECT_FALSE(on(menu().followPanel.eare10));
    EXPECT_EQ(clicks(), 6u);

    struct Titles {
        int languageNum;
        const char* data;
        const char* options;
    };
    for (Titles t : {Titles{1, "数 据", "设 置"}, {2, "數 據", "設 置"}, {3, "データ", "オプション"}, {4, "데이터", "선택권"},
                     {7, "DATA", "OPTION"}, {-1, "DATA", "OPTION"}}) {
        G_V_C::languageNum = t.languageNum;
        menu().ButtonMeun();
        EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), t.data) << t.languageNum;
        menu().ButtonOptions();
        EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), t.options) << t.languageNum;
    }
}

// The options page writes its own title when it first starts, and that title differs from the
// menu's in Japanese and Korean: the press on OPTIONS came last, so its title is the one shown,
// on the first visit as on every later one, until a switch's message replaces it.
TEST_F(HangarPanels, TheOptionsTitleIsTheOneThatTheLastPressWrote) {
    struct Row {
        int languageNum;
        const char* title;
    };
    for (Row r : {Row{3, "オプション"}, Row{4, "선택권"}}) {
        // The page's first start happens once per hangar, so each language needs a new one.
        rebuild();
        open();
        G_V_C::languageNum = r.languageNum;
        tap("Hangar/BottomBar/ButtonOptions");
        // Gives the options page time to start and write its own title, which must not be left
        // showing.
        frames(2);
        EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), r.title) << r.languageNum << ": the first press of a visit";
        tap("Hangar/meunGroundObj/Panel/rightObj/Control mode");
        const std::string message = textOf(menu().menuOverlay.optionsandmeunText);
        EXPECT_NE(message, r.title) << "the switch's message replaces the title";
        tap("Hangar/meunGroundObj/Panel/ButtonBack");
        tap("Hangar/BottomBar/ButtonOptions");
        EXPECT_EQ(textOf(menu().menuOverlay.optionsandmeunText), r.title) << r.languageNum << ": a later press";
    }
}

TEST_F(HangarPanels, TheDifficultyButtonCyclesAndSavesEachStep) {
    open();
    // In the order the presses reach them: level 0 is where an empty store starts, so the first
    // press gives level 1 and the normal picture comes last, when the ring wraps to 0.
    const eng::SpritePtr pictures[] = {menu().topBars.spriteHard, menu().topBars.spriteJinan, menu().topBars.spriteEmeng, menu().topBars.spriteNormal};
    for (int i = 0; i < 4; ++i) {
        tap("Hangar/TopBar/nanDu");
        EXPECT_EQ(G_V_C::Level, (i + 1) % 4);
        EXPECT_EQ(keys::nandu.read(-1), (i + 1) % 4);
        EXPECT_EQ(menu().topBars.nanDuImage->sprite, pictures[i]);
    }
    EXPECT_EQ(clicks(), 4u);
}

TEST_F(HangarPanels, ADifficultyOffTheRingOnlyClicks) {
    keys::nandu.write(7);
    open();
    const eng::SpritePtr before = menu().topBars.nanDuImage->sprite;
    menu().ButtonLevel();
    EXPECT_EQ(G_V_C::Level, 7);
    EXPECT_EQ(keys::nandu.read(), 7);
    EXPECT_EQ(menu().topBars.nanDuImage->sprite, before);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(HangarPanels, WithTheSoundOffNothingClicksOrChimes) {
    keys::sounds.write(1);
    open();
    G_V_C::isSound = false;
    menu().ButtonMeun();
    menu().ButtonBack();
    menu().ButtonLevel();
    menu().HongBao1(10);
    // With no best stored the gift is 1000, so with the envelope's 10 the bank is 1010: silence
    // does not stop the payouts.
    menu().GiftAddGem();
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(chimes(), 0u);
    EXPECT_EQ(G_V_C::gasV, 1010);
    EXPECT_EQ(G_V_C::Level, 1);
}

TEST_F(HangarPanels, TheOptionsSoundSwitchPausesAndThenPlaysTheHangarsOwnMusic) {
    open();
    eng::AudioSource* music = musicSource();
    ASSERT_TRUE(music) << "the hangar has no music holder";
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(music->clip());
    EXPECT_EQ(music->clip()->name(), content::sound::kHangarMusic);
    EXPECT_TRUE(music->loop);
    tap("Hangar/BottomBar/ButtonOptions");
    pressSoundSwitch();
    EXPECT_FALSE(G_V_C::isSound);
    EXPECT_TRUE(music->isPaused());
    pressSoundSwitch();
    EXPECT_TRUE(G_V_C::isSound);
    EXPECT_TRUE(music->isPlaying());
    // One start with one pause and one resume: switching back on continues the music and does not
    // begin it again.
    EXPECT_EQ(sounds().count(Kind::Start, content::sound::kHangarMusic), 1u);
    EXPECT_EQ(sounds().count(Kind::Pause, content::sound::kHangarMusic), 1u);
    EXPECT_EQ(sounds().count(Kind::Resume, content::sound::kHangarMusic), 1u);
    EXPECT_EQ(log.count("OptionsController"), 0u);
    EXPECT_EQ(log.count("MusicController"), 0u);
}

TEST_F(HangarPanels, WithTheSoundStoredOffTheHangarsMusicStartsOnlyWhenTheSwitchTurnsItOn) {
    // The option has to be in the store while the game is built, because the stored options reach
    // the global state then; 1 means off.
    rebuild({"sounds=1"});
    engine().module<eng::Platform>()->setClock(clock);
    open();
    eng::AudioSource* music = musicSource();
    ASSERT_TRUE(music) << "the hangar has no music holder";
    EXPECT_FALSE(G_V_C::isSound);
    EXPECT_FALSE(music->isPlaying());
    // The source has no clip until the switch turns the music on, so this case ends in a start
    // where the test above ends in a resume.
    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_EQ(sounds().count(Kind::Start, content::sound::kHangarMusic), 0u);
    tap("Hangar/BottomBar/ButtonOptions");
    pressSoundSwitch();
    EXPECT_TRUE(G_V_C::isSound);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(sounds().count(Kind::Start, content::sound::kHangarMusic), 1u);
    EXPECT_EQ(log.count("OptionsController"), 0u);
}

TEST_F(HangarPanels, TheStoryButtonOpensTheStoryAndItsBackButtonReturns) {
    open();
    tap("Hangar/BottomBar/storyObj");
    EXPECT_EQ(engine().activeScene(), "Story");
    tap("Screen/BackToHangar");
    EXPECT_EQ(engine().activeScene(), "Main");
}

TEST_F(HangarPanels, QuittingEndsTheLoopWithoutASound) {
    open();
    // Compares the whole list of commands, so stopping or pausing a sound would count too.
    const size_t before = sounds().commands.size();
    tap("Hangar/BottomBar/GameQuit");
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(sounds().commands.size(), before);
}

TEST_F(HangarPanels, ARewardAfterTheHangarWasLeftPaysNothingButRestartsTheWait) {
    keys::gas.write(40);
    open();
    frames(kFirstRefresh);
    ASSERT_TRUE(on(menu().gift.giftButton));
    engine().loadSceneNow("Story");  // the controller as a reward finds it on its way out
    // Stand in for the late reward: a hangar controller outside the hangar scene.
    auto* late = engine().createObject("late")->addComponent<game::MenuController>();
    late->gift.giftButton = engine().createObject("ready");
    late->gift.giftButtonUn = engine().createObject("waiting");
    // Hidden first, so that finding it shown afterwards proves that GiftAddGem switched it on.
    late->gift.giftButtonUn->setActive(false);
    const size_t sounded = sounds().commands.size();
    late->GiftAddGem();
    EXPECT_EQ(G_V_C::gasV, 40);
    EXPECT_EQ(sounds().commands.size(), sounded);
    // The wait starts again and the waiting button comes up although nothing is paid: the scene is
    // not the hangar, and the bank stays at 40.
    EXPECT_EQ(keys::giftTime.read(), kNow);
    EXPECT_TRUE(late->gift.giftButtonUn->activeSelf());
    EXPECT_TRUE(late->gift.giftButton->activeSelf()) << "the ready button keeps its state until a refresh";
}

}  // namespace
