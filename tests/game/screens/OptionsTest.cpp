// The options panel: what its start reads back, the control-mode ring, the sound switch and the
// music, and the stored options reaching the global state at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/behaviours/MusicController.h"
#include "game/screens/OptionsController.h"
#include "game/screens/StoredOptions.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace {

using game::G_V_C;

// Builds a separate sprite object on each call. The tests compare the pointers, so what counts is
// which object an image holds, not its name.
eng::SpritePtr sprite(std::string name) {
    return std::make_shared<const eng::Sprite>(std::move(name), 1, 1, eng::Sprite::Generator{});
}
// Eighty zero samples, so the clip is silent. The name is what a test uses to tell which clip the
// holder chose.
eng::ClipPtr clip(std::string name) {
    return std::make_shared<const eng::AudioClip>(std::move(name), 1, 8000, std::vector<int16_t>(80, 0));
}

// Gives each test its own settings store, engine and default global state. The helpers create the
// music holder and the panel inside the engine, which owns them; the raw pointers here are just
// for looking at them. Nothing starts until the engine steps, so a test can write settings or
// globals between making an object and its start.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() {
        G_V_C::resetToDefaults();
        // The store is swapped in before any object exists, so whatever starts later reads this
        // one. The former store is kept to be put back at the end.
        previous_ = eng::Prefs::install(&store);
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        // The plain pointer is taken before the backend is moved into the audio module, because
        // the unique pointer is empty afterwards.
        sounds = backend.get();
        engine.addModule<eng::Audio>(std::move(backend));
        for (int i = 0; i < 4; ++i) controlPictures.push_back(sprite("mode" + std::to_string(i)));
        // The order matters: index 0 is the picture for sound on, index 1 for sound off.
        soundPictures = {sprite("on"), sprite("off")};
        // A sprite outside the four mode pictures, so a test can tell an image left alone from one
        // that was set to a mode.
        layoutPicture = sprite("layout");
    }
    // This body runs before the members are destroyed, so the settings no longer point at the
    // store when it goes away. Resetting the globals keeps one test's language or sound from
    // reaching the next.
    ~OptionsTest() override {
        eng::Prefs::install(previous_);
        G_V_C::resetToDefaults();
    }

    // The scene's music holder with its source, started in the next frame like any other.
    eng::AudioSource* makeMusic() {
        eng::GameObject* o = engine.createObject("Music");
        o->setTag(game::tag::Music);
        // The source gets no clip here; the holder picks one from its list, depending on the sound
        // switch.
        music = o->addComponent<eng::AudioSource>();
        music->loop = true;
        o->addComponent<game::MusicController>()->bgm = {clip("waves"), clip("boss")};
        return music;
    }
    // The panel, hidden until shown, as in an overlay.
    game::OptionsController* makePanel() {
        eng::GameObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<eng::ui::Canvas>();
        eng::GameObject* o = engine.createObject("Options", canvas);
        panel = o->addComponent<game::OptionsController>();
        panel->caozuoImage = engine.createObject("Control", o)->addComponent<eng::ui::Image>();
        panel->caozuoImage->sprite = layoutPicture;
        panel->shengyinImage = engine.createObject("Sound", o)->addComponent<eng::ui::Image>();
        panel->optionsText = engine.createObject("Text", o)->addComponent<eng::ui::Text>();
        panel->caozuoSprite = controlPictures;
        panel->shengyinSprite = soundPictures;
        return panel;
    }
    // Makes whatever the test has not made itself, then plays one frame so that both objects
    // start. A test that needs a special order or no music calls the makers directly instead.
    void startAll() {
        if (!music) makeMusic();
        if (!panel) makePanel();
        engine.step();
    }
    // These readers go through the panel pointer, so a panel must have been made first; after a
    // remake they look at the newest one.
    const eng::SpritePtr& controlPicture() const { return panel->caozuoImage->sprite; }
    const eng::SpritePtr& soundPicture() const { return panel->shengyinImage->sprite; }
    const std::string& message() const { return panel->optionsText->text; }

    testing_support::LogCapture log;
    // Declared before the engine, so it is destroyed after it.
    eng::SettingsStore store;
    eng::Engine engine;
    eng::RecordingAudioBackend* sounds = nullptr;
    eng::AudioSource* music = nullptr;
    game::OptionsController* panel = nullptr;
    std::vector<eng::SpritePtr> controlPictures;
    std::vector<eng::SpritePtr> soundPictures;
    eng::SpritePtr layoutPicture;

private:
    eng::SettingsStore* previous_ = nullptr;
};

TEST_F(OptionsTest, OnAnEmptyStoreTheStartKeepsTheDefaultsAndTheLayoutsControlPicture) {
    startAll();
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 1.0f);
    EXPECT_TRUE(G_V_C::isSound);
    EXPECT_EQ(soundPicture(), soundPictures[0]);
    // The mode is 1.0, but because it is the default and not a stored value, the image keeps the
    // layout's sprite and does not switch to mode picture 0.
    EXPECT_EQ(controlPicture(), layoutPicture);
    EXPECT_EQ(message(), "OPTION");
}

TEST_F(OptionsTest, TheTitleFollowsTheLanguage) {
    const std::pair<int, std::string> cases[] = {{0, "OPTION"}, {1, "设 置"}, {2, "設 置"}, {3, "OPTION"},
                                                 {4, "OPTION"}, {9, "OPTION"}};
    for (const auto& [language, title] : cases) {
        G_V_C::languageNum = language;
        // Clearing the pointer merely forgets the old panel, which stays in the engine. The new
        // one starts in the next step and reads the language set just above.
        panel = nullptr;
        makePanel();
        engine.step();
        EXPECT_EQ(message(), title) << "language " << language;
    }
}

TEST_F(OptionsTest, TheStartShowsTheStoredControlMode) {
    // Every mode of the ring with its picture. A stored 1.0 does set picture 0, unlike an empty
    // store, where the value is the same but the layout's picture stays.
    const std::pair<float, int> cases[] = {{1.0f, 0}, {1.5f, 1}, {2.0f, 2}, {3.0f, 3}};
    for (const auto& [mode, picture] : cases) {
        ASSERT_TRUE(eng::Prefs::setFloat("caozuolingmingdu", mode));
        panel = nullptr;
        makePanel();
        engine.step();
        EXPECT_EQ(G_V_C::caozuoLingmingdu, mode);
        EXPECT_EQ(controlPicture(), controlPictures[static_cast<size_t>(picture)]) << mode;
    }
}

TEST_F(OptionsTest, AStoredControlModeOffTheRingCountsAsUnset) {
    ASSERT_TRUE(eng::Prefs::setFloat("caozuolingmingdu", 2.5f));
    startAll();
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 1.0f);
    EXPECT_EQ(controlPicture(), layoutPicture);
    // The rejected value is named in the log once, so a damaged setting leaves a trace.
    EXPECT_EQ(log.count("2.5"), 1u);
}

// The stored number is the reverse of the switch: 0 is on, and 1, 7 and -1 alike are off.
TEST_F(OptionsTest, AnyStoredSoundValueButZeroMeansOff) {
    const std::pair<int, bool> cases[] = {{1, false}, {7, false}, {-1, false}, {0, true}};
    for (const auto& [stored, on] : cases) {
        ASSERT_TRUE(eng::Prefs::setInt("sounds", stored));
        panel = nullptr;
        makePanel();
        engine.step();
        EXPECT_EQ(G_V_C::isSound, on) << stored;
        EXPECT_EQ(soundPicture(), soundPictures[on ? 0 : 1]) << stored;
    }
}

TEST_F(OptionsTest, TheStartLeavesPlayingMusicAlone) {
    makeMusic();
    engine.step();  // the holder starts the music with the sound on
    ASSERT_TRUE(music->isPlaying());
    // Stored after the music has begun, so the panel's start is the first to read it. That start
    // changes the global switch and the picture but must not pause what is already playing;
    // pausing belongs to the button.
    ASSERT_TRUE(eng::Prefs::setInt("sounds", 1));
    makePanel();
    engine.step();
    EXPECT_FALSE(G_V_C::isSound);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(OptionsTest, FourPressesGoRoundTheRingStoringEachModeAndFiringOnlyInTheStickMode) {
    startAll();
    struct Step {
        float mode;
        bool shoot;
        int picture;
        const char* message;
    };
    // The presses begin from the default 1.0 and go to 1.5, 2.0, 3.0 and back to 1.0. Only 3.0
    // turns firing on.
    const Step ring[] = {{1.5f, false, 1, "1.5 move control parameter"},
                         {2.0f, false, 2, "Double move control parameter"},
                         {3.0f, true, 3, "Use the joystick mode"},
                         {1.0f, false, 0, "Normal movement control parameters"}};
    // Set to true so that the first press has something to turn off; starting from false, the
    // check after it would pass without any change.
    G_V_C::isShoot = true;
    for (const Step& s : ring) {
        panel->buttonCaozuo();
        EXPECT_EQ(G_V_C::caozuoLingmingdu, s.mode);
        EXPECT_EQ(eng::Prefs::getFloat("caozuolingmingdu"), s.mode);
        EXPECT_EQ(G_V_C::isShoot, s.shoot) << s.mode;
        EXPECT_EQ(controlPicture(), controlPictures[static_cast<size_t>(s.picture)]);
        EXPECT_EQ(message(), s.message);
    }
}

TEST_F(OptionsTest, TheModeMessagesSpeakAllFiveLanguages) {
    const std::pair<int, std::string> cases[] = {{1, "1.5倍移动操控参数"},
                                                 {2, "1.5移動操控參數"},
                                                 {3, "1.5移動制御パラメータ"},
                                                 {4, "1.5 배 움직이는 제어 매개 변수"},
                                                 {7, "1.5 move control parameter"}};
    startAll();
    for (const auto& [language, text] : cases) {
        G_V_C::languageNum = language;
        // Put back to 1.0 each time so that the press lands on 1.5 again and the messages differ
        // in language alone. Language 7 is unknown and gets the English text.
        G_V_C::caozuoLingmingdu = 1.0f;
        panel->buttonCaozuo();
        EXPECT_EQ(message(), text) << language;
    }
}

TEST_F(OptionsTest, AControlModeOffTheRingMakesTheButtonDoNothing) {
    startAll();
    // 1.5000001f is the next float above 1.5. It is treated as off the ring just like 2.5, so
    // modes are matched exactly, with no tolerance.
    for (float mode : {2.5f, 1.5000001f}) {
        G_V_C::caozuoLingmingdu = mode;
        G_V_C::isShoot = true;
        panel->buttonCaozuo();
        EXPECT_EQ(G_V_C::caozuoLingmingdu, mode);
        EXPECT_TRUE(G_V_C::isShoot);
        // Reading an absent key gives 0, so this shows that the press stored nothing.
        EXPECT_EQ(eng::Prefs::getFloat("caozuolingmingdu"), 0.0f);
        EXPECT_EQ(message(), "OPTION");
    }
}

TEST_F(OptionsTest, TwoPressesOfTheSoundSwitchPauseThenPlayTheMusicAndComeBackToTheStart) {
    startAll();
    ASSERT_TRUE(music->isPlaying());
    panel->buttonShengyin();
    EXPECT_FALSE(G_V_C::isSound);
    EXPECT_EQ(soundPicture(), soundPictures[1]);
    EXPECT_EQ(eng::Prefs::getInt("sounds"), 1);
    EXPECT_EQ(message(), "Sounds Off\n");
    EXPECT_TRUE(music->isPaused());
    panel->buttonShengyin();
    EXPECT_TRUE(G_V_C::isSound);
    EXPECT_EQ(soundPicture(), soundPictures[0]);
    // The fallback of -1 proves that a 0 was really written; a plain read would give 0 for a
    // missing key too.
    EXPECT_EQ(eng::Prefs::getInt("sounds", -1), 0);
    EXPECT_EQ(message(), "Sounds On\n");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(OptionsTest, SwitchingTheSoundOnGivesASilentHolderItsFirstMusic) {
    // The holder goes by the global switch and the panel's start by the stored one, so both are
    // set to off before anything starts.
    G_V_C::isSound = false;
    ASSERT_TRUE(eng::Prefs::setInt("sounds", 1));
    startAll();  // the holder starts with the sound off: no clip on its source
    ASSERT_EQ(music->clip(), nullptr);
    panel->buttonShengyin();
    // There was no paused clip to resume, so the switch has to give the source the first clip of
    // the holder's list before it can play.
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "waves");
    EXPECT_TRUE(music->isPlaying());
}

// Both directions are pressed, since pausing and playing would each look for the holder that is
// absent here.
TEST_F(OptionsTest, WithoutAMusicHolderTheSwitchStillChangesTheSound) {
    makePanel();
    engine.step();
    panel->buttonShengyin();
    EXPECT_FALSE(G_V_C::isSound);
    EXPECT_EQ(eng::Prefs::getInt("sounds"), 1);
    panel->buttonShengyin();
    EXPECT_TRUE(G_V_C::isSound);
}

TEST_F(OptionsTest, TheStoredOptionsReachTheGlobalStateAtStartUp) {
    ASSERT_TRUE(eng::Prefs::setFloat("caozuolingmingdu", 3.0f));
    ASSERT_TRUE(eng::Prefs::setInt("sounds", 1));
    // Called before any scene object exists. The stored 1 turns the sound off in the global state
    // in time for the holder's start to see it.
    game::loadStoredOptions();
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 3.0f);
    EXPECT_FALSE(G_V_C::isSound);
    // The music holder then keeps quiet from the first scene on.
    startAll();
    EXPECT_FALSE(music->isPlaying());
}

// -4 is not on the ring, so the default 1.0 stays. The missing sound key leaves the sound on.
TEST_F(OptionsTest, AtStartUpADamagedControlModeKeepsTheDefault) {
    ASSERT_TRUE(eng::Prefs::setFloat("caozuolingmingdu", -4.0f));
    game::loadStoredOptions();
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 1.0f);
    EXPECT_TRUE(G_V_C::isSound);
}

}  // namespace
