/*
 * Checks what a source, the audio module and the clip types do without making a sound. The fixture
 * gives the module a backend that keeps the commands it receives, and runs the engine at 1/64 s a
 * frame, so a 1 s clip lasts 64 frames. Tests play, pause or change a source, step the engine
 * where time matters, then compare the source's own state with the recorded commands. The tests at
 * the end go without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using testing_support::LogCapture;
using Kind = AudioCommand::Kind;

namespace {

// A silent clip of the given length in seconds at 64 samples a second, so frames of 1/64 s are
// exactly one sample.
ClipPtr clipOf(std::string name, double seconds, int channels = 1) {
    // The length is cut down to whole frames: 0.5 s gives 32. Each frame holds one sample for each
    // channel.
    size_t frames = static_cast<size_t>(seconds * 64.0);
    return std::make_shared<const AudioClip>(std::move(name), channels, 64,
                                             std::vector<int16_t>(frames * static_cast<size_t>(channels), 0));
}

struct AudioFixture : ::testing::Test {
    Engine engine{testing_support::fixed(1.0 / 64.0)};
    // Members are built in the order they stand, so the module is in the engine before the source
    // is made.
    Audio* audio = engine.addModule<Audio>(std::make_unique<RecordingAudioBackend>());
    AudioSource* source = engine.createObject("Music")->addComponent<AudioSource>();
    ClipPtr wave = clipOf("wave", 1.0);
    ClipPtr boss = clipOf("boss", 1.0);

    // The unchecked cast holds because the module is built with this backend above.
    RecordingAudioBackend& rec() { return static_cast<RecordingAudioBackend&>(audio->backend()); }
    std::vector<std::string> kinds() {
        // Indexed by the numeric value of Kind, so the names must stay in the enum's order.
        static constexpr const char* kNames[] = {"start", "pause", "resume", "stop", "finish", "update"};
        std::vector<std::string> out;
        for (const auto& c : rec().commands)
            out.push_back(std::string(kNames[static_cast<int>(c.kind)]) + ":" + c.clip->name() + "@" +
                          std::to_string(c.frame));
        return out;
    }
};

TEST_F(AudioFixture, PlayAfterPauseGoesOnFromWhereThePauseLeftIt) {
    source->setClip(wave);
    engine.step();  // frame 1
    source->play();
    engine.run(16);  // a quarter second of play
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    engine.run(10);
    EXPECT_DOUBLE_EQ(source->time(), 0.25) << "a paused source holds its place";
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Play at frame 1, then 16 frames of sound and 10 of pause, give 1, 17 and 27.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start:wave@1", "pause:wave@17", "resume:wave@27"}));
    EXPECT_DOUBLE_EQ(rec().commands.back().offset, 0.25);
}

TEST_F(AudioFixture, SettingAClipStopsAndRewindsSoTheNextPlayStartsItFromTheBeginning) {
    source->setClip(wave);
    source->play();
    engine.run(8);
    source->pause();
    source->setClip(boss);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    source->play();
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    // Setting a clip only stops the old one, whether paused like wave or playing like boss; sound
    // starts with the play after it. No frame has passed since the pause, so these commands are
    // all stamped 8.
    source->setClip(wave);  // the wave music again at the end of a wave
    source->play();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"start:wave@0", "pause:wave@8", "stop:wave@8", "start:boss@8",
                                                 "stop:boss@8", "start:wave@8"}));
}

TEST_F(AudioFixture, PlayWhilePlayingStartsAgainAndStopRewinds) {
    source->setClip(wave);
    source->play();
    engine.run(8);
    source->play();
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    engine.run(4);
    source->stop();
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(rec().count(Kind::Start, "wave"), 2u);
    // One stop comes from the second play, which ends the running sound before it starts again,
    // the other from stop().
    EXPECT_EQ(rec().count(Kind::Stop, "wave"), 2u);
}

TEST_F(AudioFixture, AClipEndsAfterItsLengthInRealTimeUnlessItLoops) {
    source->setClip(wave);
    source->play();
    engine.setTimeScale(0.0f);  // a paused game does not hold the sound
    engine.run(63);
    EXPECT_TRUE(source->isPlaying());
    engine.step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(rec().count(Kind::Finish, "wave"), 1u);

    source->loop = true;
    source->play();
    engine.run(100);
    EXPECT_TRUE(source->isPlaying());
    // 100 frames of a looping 64-frame clip leave it 36 frames into its second pass.
    EXPECT_DOUBLE_EQ(source->time(), 36.0 / 64.0);
    EXPECT_TRUE(rec().commands[rec().commands.size() - 1].loop);
}

TEST_F(AudioFixture, VolumeChangesFollowAPlayingSource) {
    source->setClip(wave);
    source->volume = 0.5f;
    source->play();
    EXPECT_FLOAT_EQ(rec().commands.back().volume, 0.5f);
    source->volume = 2.0f;
    engine.step();
    EXPECT_EQ(rec().commands.back().kind, Kind::Update);
    EXPECT_FLOAT_EQ(rec().commands.back().volume, 1.0f) << "held to 0..1";
}

TEST_F(AudioFixture, SwitchingTheSourceOffOrDestroyingItStopsItsSound) {
    source->setClip(wave);
    source->play();
    // Switching off ends the voice at once, whereas a destroyed object lives on to the end of the
    // frame, hence the step after destroy below.
    source->gameObject().setActive(false);
    EXPECT_EQ(audio->voiceCount(), 0u);
    source->gameObject().setActive(true);
    source->play();
    engine.destroy(&source->gameObject());
    engine.step();
    EXPECT_EQ(audio->voiceCount(), 0u);
    EXPECT_EQ(rec().count(Kind::Stop, "wave"), 2u);
}

TEST_F(AudioFixture, OneShotsPlayAtAPointAndTheOldestGoesWhenEveryVoiceIsBusy) {
    audio->maxVoices = 3;
    source->setClip(wave);
    source->play();
    ClipPtr bang = clipOf("bang", 0.5);
    Audio::playClipAtPoint(bang, {1, 2}, 0.7f);
    VoiceId second = audio->playOneShot(bang, {3, 4});
    VoiceId third = audio->playOneShot(bang, {5, 6});
    EXPECT_EQ(audio->voiceCount(), 3u);
    EXPECT_TRUE(source->isPlaying()) << "the music keeps its voice";
    EXPECT_TRUE(audio->isPlaying(second));
    EXPECT_TRUE(audio->isPlaying(third));
    // The commands are the music's start, two bang starts, a stop, then the third bang's start, so
    // the stop is last but one.
    const auto& stop = rec().commands[rec().commands.size() - 2];
    EXPECT_EQ(stop.kind, Kind::Stop);
    EXPECT_EQ(stop.point, (Vec2{1, 2})) << "the first bang was dropped";
    EXPECT_FLOAT_EQ(rec().commands[1].volume, 0.7f);
    EXPECT_TRUE(rec().commands[1].oneShot);
    engine.run(32);
    EXPECT_EQ(audio->voiceCount(), 1u) << "the bangs end after half a second";
}

TEST_F(AudioFixture, WhenSourcesHoldEveryVoiceANewSoundIsNotPlayed) {
    LogCapture log;
    audio->maxVoices = 1;
    source->setClip(wave);
    source->play();
    // Only one-shots give up their voice; with the music holding the single one there is nothing
    // to drop, and 0 means no voice.
    EXPECT_EQ(audio->playOneShot(clipOf("bang", 0.5), {0, 0}), 0u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log.count("not played"), 1u);
}

TEST_F(AudioFixture, ACopyTakesTheClipAndSettingsButNotThePlaying) {
    source->setClip(wave);
    source->loop = true;
    source->volume = 0.3f;
    source->play();
    GameObject* copy = engine.instantiate(&source->gameObject());
    auto* c = copy->getComponent<AudioSource>();
    EXPECT_EQ(c->clip(), wave);
    EXPECT_TRUE(c->loop);
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FALSE(c->isPlaying());
}

TEST(AudioSafety, MissingModuleClipOrNameMakeNoSoundAndNoCrash) {
    LogCapture log;
    Engine engine;
    auto* s = engine.createObject("logo")->addComponent<AudioSource>();
    s->setClip(clipOf("jingle", 1.0));
    s->play();
    EXPECT_FALSE(s->isPlaying());
    // With no audio module in the engine, both the source and the static call do nothing.
    Audio::playClipAtPoint(clipOf("bang", 1.0), {0, 0});
    auto* audio = engine.addModule<Audio>();
    s->setClip("no such clip");
    // An unknown name clears the clip set before, so the play below has nothing to start.
    EXPECT_EQ(s->clip(), nullptr);
    s->play();
    EXPECT_EQ(audio->playOneShot(nullptr, {0, 0}), 0u);
    EXPECT_EQ(audio->voiceCount(), 0u);
    EXPECT_EQ(log.count("unknown sound clip 'no such clip'"), 1u);
}

TEST(AudioClips, SamplesAreMadeOnFirstUseAndBadFormatsAreMended) {
    LogCapture log;
    int runs = 0;
    AudioClip lazy("tone", 2, 100, 50, [&] {
        ++runs;
        return std::vector<int16_t>(60, 7);
    });
    // The length comes from 50 frames at 100 a second, so asking for it does not run the maker.
    EXPECT_DOUBLE_EQ(lazy.length(), 0.5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lazy.samples().size(), 100u) << "cut to 50 stereo frames";
    lazy.samples();
    EXPECT_EQ(runs, 1);
    AudioClip odd("odd", 5, 0, std::vector<int16_t>(10, 0));
    // 5 channels fall back to 1 and a rate of 0 to 44100.
    EXPECT_EQ(odd.channels(), 1);
    EXPECT_EQ(odd.sampleRate(), 44100);
    AudioClip halfFrame("half", 2, 10, std::vector<int16_t>(5, 0));
    // Five values make two whole stereo frames; the odd one is not counted.
    EXPECT_EQ(halfFrame.frames(), 2u);
    AudioLibrary lib;
    lib.add(clipOf("shot", 1.0));
    EXPECT_TRUE(lib.find("shot"));
    EXPECT_FALSE(lib.find("shout"));
}

}  // namespace
