/*
 * Plays the title scene through the real runner, frame by frame, and checks what the player would
 * see and which scene is asked for next. Most tests open a game with chosen settings, run to an
 * exact frame and look at the objects there. Two conditions guard the way to the hangar: the
 * stored consent and 1.5 s of title time; a press counts only once both hold. Because input is
 * injected between frames, an event takes effect in the frame after the call. The later tests
 * cover the timed animations, the jingle and the loading scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Runner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/screens/LogoDonghua.h"
#include "game/screens/PPController.h"
#include "game/screens/TapToStart.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace {

using game::G_V_C;

// The first scene as the game opens it: the runner's engine on a fresh, in-memory settings store,
// frames of 1/64 s unless a test picks another.
class TitleTest : public ::testing::Test {
protected:
    // The game is destroyed first and the globals are reset after it, so nothing it does while
    // closing can leave values behind for the next test.
    ~TitleTest() override {
        game_.reset();
        G_V_C::resetToDefaults();
    }

    // Builds a headless game in the given scene without playing a frame, so a test can still
    // change objects before their start. It may be called again within a test, which replaces the
    // game; references taken from the earlier one are then no longer valid.
    void open(std::vector<std::string> settings = {}, std::string lang = "en_GB.UTF-8", double dt = 1.0 / 64.0,
              std::string scene = "Title") {
        G_V_C::resetToDefaults();
        app::Options o;
        o.headless = true;
        o.dt = dt;
        o.lang = std::move(lang);
        o.settings = std::move(settings);
        o.scene = std::move(scene);
        std::string error;
        game_ = app::Game::create(o, error);
        ASSERT_TRUE(game_) << error;
    }

    eng::Engine& engine() { return game_->engine(); }
    void frames(int n) { engine().run(static_cast<uint64_t>(n)); }
    // Runs until frame n has been played.
    void toFrame(uint64_t n) { engine().run(n - engine().frameCount()); }
    // A press that begins in the next frame, in the middle of the screen.
    void pressNext() { engine().module<eng::Input>()->inject({eng::PointerEvent::Type::Down, {540, 960}}); }
    // The matching end of a press. While the pointer is held no new press can begin, so a test
    // that wants a second one has to release first.
    void releaseNext() { engine().module<eng::Input>()->inject({eng::PointerEvent::Type::Up, {540, 960}}); }

    // Works just while the title scene is loaded, since the result is dereferenced without a
    // check. The same holds for the gate and its bar below.
    game::TapToStart& title() { return *engine().findObjectOfType<game::TapToStart>(); }
    game::PPController& gate() {
        return *engine().findByName("PPObj")->getComponent<game::PPController>();
    }
    eng::ui::Scrollbar& bar() { return *gate().pdBarObj->getComponent<eng::ui::Scrollbar>(); }
    bool agreeClickable() { return gate().agreeBut->interactable; }
    // False both for an object that does not exist and for one that is hidden itself or through a
    // parent.
    bool shown(const char* name) {
        eng::GameObject* o = engine().findByName(name);
        return o && o->activeInHierarchy();
    }

    testing_support::LogCapture log;
    std::unique_ptr<app::Game> game_;
};

TEST_F(TitleTest, TheSystemLanguagePicksTheIndexTheTitleAndThePolicy) {
    struct Row {
        const char* lang;
        int languageNum;
        const char* title;
        bool chinesePolicy;
    };
    // The language is accepted both as a system language name and as a locale name. Just index 1
    // gets the Chinese policy; Traditional Chinese has its own title but the English policy, and
    // unlisted languages fall back to index 0.
    const Row rows[] = {
        {"ChineseSimplified", 1, "点击开始", true},     {"zh_CN.UTF-8", 1, "点击开始", true},
        {"Chinese", 1, "点击开始", true},               {"zh_TW.UTF-8", 2, "點擊開始", false},
        {"ja_JP.UTF-8", 3, "クリックして開始", false},  {"ko_KR.UTF-8", 4, "시작하기 시작하기", false},
        {"fr_FR.UTF-8", 0, "TAP TO START", false},      {"de_DE.UTF-8", 0, "TAP TO START", false},
    };
    for (const Row& r : rows) {
        open({}, r.lang);
        frames(1);
        EXPECT_EQ(G_V_C::languageNum, r.languageNum) << r.lang;
        EXPECT_EQ(title().taptostartText->text, r.title) << r.lang;
        EXPECT_EQ(shown("ppTextCN"), r.chinesePolicy) << r.lang;
        EXPECT_EQ(shown("ppTextEN"), !r.chinesePolicy) << r.lang;
    }
}

TEST_F(TitleTest, TheLanguageTableIsReadTopDownWithExactNames) {
    EXPECT_EQ(game::TapToStart::languageFor("Chinese").languageNum, 1);
    EXPECT_EQ(game::TapToStart::languageFor("chinese").languageNum, 0) << "case counts";
    EXPECT_EQ(game::TapToStart::languageFor("").title, "TAP TO START");
}

// The limit is a double, and the bar's float is widened before the comparison. 0.8f becomes
// slightly more than 0.8 and stays locked; the next float below it is under the limit and unlocks.
// With a float limit the two neighbours could not be told apart in this way.
TEST_F(TitleTest, TheGateUnlocksAtTheDoubleZeroPointEightNotAtTheFloatNearestIt) {
    open();
    frames(1);
    EXPECT_EQ(bar().value(), 1.0f) << "the policy starts at its top";
    EXPECT_FALSE(agreeClickable()) << "a long policy does not unlock in the first frame";
    EXPECT_TRUE(shown("PPObj"));
    bar().setValue(0.8f);  // 0.800000011920928955078125
    frames(1);
    EXPECT_FALSE(agreeClickable());
    bar().setValue(std::nextafter(0.8f, 0.0f));  // 0.7999999523162841796875
    frames(1);
    EXPECT_TRUE(agreeClickable());
    bar().setValue(1.0f);
    frames(1);
    EXPECT_TRUE(agreeClickable()) << "scrolling back up locks nothing";
    // Comparisons with NaN are false, so an undefined scroll value does not unlock the button.
    EXPECT_FALSE(game::PPController::unlocks(std::nanf("")));
}

TEST_F(TitleTest, APolicyThatFitsItsViewUnlocksAtOnce) {
    open();
    // Replaced before the first frame, so the policy is already short when the gate first checks
    // it.
    engine().findByName("ppTextEN")->transform().children().front()->getComponent<eng::ui::Text>()->text = "Short.";
    frames(1);
    EXPECT_TRUE(agreeClickable()) << "nothing to scroll: all of it has been seen";
}

TEST_F(TitleTest, WithConsentStoredTheTapObjectShowsAtOnePointFiveSecondsAndAPressThenLoadsTheHangar) {
    open({"pp=1"});
    frames(1);
    EXPECT_FALSE(shown("PPObj")) << "the gate hides at once";
    toFrame(95);
    EXPECT_FALSE(shown("tapObj"));
    // Injected after frame 95, so the press begins in frame 96, the same frame in which the title
    // reaches 1.5 s.
    pressNext();
    toFrame(96);  // 96 / 64 = 1.5 s: equal counts, and a press in that very frame goes
    EXPECT_TRUE(shown("tapObj"));
    EXPECT_EQ(engine().pendingScene(), "Main");
    frames(2);
    EXPECT_EQ(engine().activeScene(), "Main");
}

TEST_F(TitleTest, APressBeforeTheGateOrHeldAcrossItIsNotRemembered) {
    open({"pp=1"});
    // The press is injected after frame 49 and begins in frame 50, well before the gate opens at
    // frame 96. The pointer is then held past that point.
    toFrame(49);
    pressNext();
    toFrame(120);
    EXPECT_TRUE(shown("tapObj"));
    EXPECT_EQ(engine().pendingScene(), "") << "held from frame 50: no press began in an open frame";
    releaseNext();
    frames(1);
    pressNext();
    frames(1);
    EXPECT_EQ(engine().pendingScene(), "Main") << "a new press counts";
}

TEST_F(TitleTest, ConsentGivenWhileTheTitleShowsOpensTheGateInTheNextFrame) {
    open();
    // 640 frames are 10 s, far beyond the 1.5 s wait, so the missing consent is the one thing that
    // keeps the tap object hidden.
    toFrame(640);
    EXPECT_FALSE(shown("tapObj"));
    pressNext();
    frames(1);
    EXPECT_EQ(engine().pendingScene(), "") << "no consent, no hangar";
    gate().AgreeButtonFunction();
    EXPECT_EQ(eng::Prefs::getInt("pp"), 1);
    EXPECT_FALSE(shown("PPObj"));
    EXPECT_EQ(engine().activeScene(), "Title") << "agreeing alone leaves nothing";
    frames(1);
    EXPECT_TRUE(shown("tapObj"));
}

TEST_F(TitleTest, AStoredValueOtherThanOneIsNoConsentAndAgreeingStoresOne) {
    open({"pp=2"});
    toFrame(200);
    EXPECT_TRUE(shown("PPObj")) << "the gate shows again, so the player can agree";
    EXPECT_FALSE(shown("tapObj"));
    // Below the 0.8 limit, so the agree button unlocks in the next frame.
    bar().setValue(0.5f);
    frames(1);
    ASSERT_TRUE(agreeClickable());
    // Goes through the button's own click event and not straight to the handler, so the wiring
    // between the two is tested as well.
    gate().agreeBut->onClick.invoke();
    EXPECT_EQ(eng::Prefs::getInt("pp"), 1);
    frames(1);
    EXPECT_TRUE(shown("tapObj"));
}

TEST_F(TitleTest, TwoPressesBeforeTheHangarArrivesMakeOneLoad) {
    open({"pp=1"});
    toFrame(99);
    pressNext();
    frames(1);
    releaseNext();
    pressNext();  // up and down again: a second press begins in the next frame
    // Read after the first press has asked for the hangar but before it arrives. The second press
    // falls into that gap, and the count may still rise by just one.
    const uint64_t loads = engine().sceneLoads();
    frames(3);
    EXPECT_EQ(engine().activeScene(), "Main");
    EXPECT_EQ(engine().sceneLoads() - loads, 1u);
}

TEST_F(TitleTest, AnimationCyclesStartEveryThreeAndAHalfSecondsDroppingTheExcess) {
    struct Row {
        double dt;
        std::vector<uint64_t> cycleFrames;
    };
    // 0.75 s frames: 3.75 s is the first at or past 3.5, and the excess is dropped each time.
    const Row rows[] = {{0.25, {14, 28, 42}}, {0.75, {5, 10, 15}}};
    for (const Row& r : rows) {
        open({}, "en_GB.UTF-8", r.dt);
        eng::GameObject* glow = &title().guang->gameObject();
        // The resting place is read before the first frame, so later positions can be measured
        // against it.
        const float home = glow->transform().position().x;
        std::vector<uint64_t> starts;
        for (uint64_t f = 1; f <= r.cycleFrames.back(); ++f) {
            frames(1);
            // A cycle puts the glow 2200 to the left at once, and it slides back in 1 s.
            if (glow->transform().position().x < home - 2000.0f) starts.push_back(f);
        }
        // The third cycle is the telling one at 0.75 s. Carrying the excess over would give 0.25 s
        // after frame 5 and 0.5 s after frame 10, and so start the third cycle at frame 14;
        // dropping it gives frame 15.
        EXPECT_EQ(starts, r.cycleFrames) << r.dt;
    }
}

TEST_F(TitleTest, TheTitleTextBlinksTwiceInOrangeAndTheLogoPulses) {
    open();
    // The probes below are counted from this frame. 1.2 s is 76.8 frames and 2.7 s is 172.8, so
    // frames 77 and 173 are the first at or past those times.
    toFrame(224);  // 3.5 s: the first cycle starts
    const eng::ui::Text& text = *title().taptostartText.get();
    const eng::ui::Image& logo = *title().logo.get();
    struct Probe {
        uint64_t frame;
        float textAlpha;
        float logoAlpha;  // negative: not looked at
    };
    // Into the cycle: 0.5 s faded in, 1.2 s out, 1.5 s the logo bright, 2.0 s in again, 2.7 s
    // out, 3.0 s the logo back at half.
    const Probe probes[] = {{224 + 32, 1.0f, -1}, {224 + 77, 0.0f, -1},  {224 + 96, 0.0f, 1.0f},
                            {224 + 128, 1.0f, -1}, {224 + 173, 0.0f, -1}, {224 + 192, 0.0f, 0.5f}};
    for (const Probe& p : probes) {
        toFrame(p.frame);
        EXPECT_FLOAT_EQ(text.color.a, p.textAlpha) << "frame " << p.frame;
        // Green stays at 0.7 through the whole blink: the fade changes the alpha and leaves the
        // orange alone.
        EXPECT_FLOAT_EQ(text.color.g, 0.7f);
        if (p.logoAlpha >= 0.0f) {
            EXPECT_FLOAT_EQ(logo.color.a, p.logoAlpha) << "frame " << p.frame;
        }
    }
}

TEST_F(TitleTest, TheLogoGrowsToOnePointTwoAndSoundsAtThreeAndAHalfSecondsEvenWithTheSoundOff) {
    // The stored 1 means off, as on the options panel. The jingle is expected to play all the
    // same, so it does not depend on the global switch.
    open({"sounds=1"});
    frames(1);
    ASSERT_FALSE(G_V_C::isSound) << "the stored sound switch is off";
    eng::GameObject& logo = title().logo->gameObject();
    const eng::AudioSource* jingle = logo.getComponent<game::LogoDonghua>()->shengyin.get();
    ASSERT_NE(jingle, nullptr);
    // The logo's time runs from its start in frame 1, so 0.5 s falls on frame 33 and 3.5 s on
    // frame 225, one later than a count from zero would give.
    toFrame(33);  // 32 frames after the start: 0.5 s
    EXPECT_FLOAT_EQ(logo.transform().localScale().x, 1.2f);
    toFrame(224);
    EXPECT_FALSE(jingle->isPlaying()) << "3.5 s after the start is the end of frame 225";
    toFrame(225);
    EXPECT_TRUE(jingle->isPlaying());
}

TEST_F(TitleTest, TheLoadingSceneAsksForTheBattleOnce) {
    open({}, "en_GB.UTF-8", 1.0 / 64.0, "Loading");
    // Read before the first frame, so the load of the starting scene is left out and one more load
    // must be the battle's.
    const uint64_t loads = engine().sceneLoads();
    frames(1);
    EXPECT_EQ(engine().pendingScene(), "Brakmoor");
    frames(1);
    EXPECT_EQ(engine().activeScene(), "Brakmoor");
    EXPECT_EQ(engine().sceneLoads() - loads, 1u);
}

}  // namespace
