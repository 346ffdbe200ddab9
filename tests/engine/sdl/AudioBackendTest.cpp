/*
 * Plays generated clips through SdlAudioBackend and asks SDL_mixer itself what its channels are
 * doing. A test submits a command for a voice, has channelOf turn the voice into a mixer channel,
 * and then queries that channel with calls such as Mix_Playing and Mix_Volume. The fixture opens a
 * new backend on the dummy driver for each test, while the last test does without the fixture so
 * that it can ask for a driver that cannot open.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <memory>

#include "engine/sdl/SdlAudioBackend.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;

namespace {

// Samples are interleaved, so two channels need twice as many values as frames. The wave climbs
// from -10000 to 9600 in steps of 400 and starts again every 50 values; zero frames give an empty
// clip.
ClipPtr tone(std::string name, int channels, int rate, size_t frames) {
    std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    return std::make_shared<const AudioClip>(std::move(name), channels, rate, std::move(samples));
}

AudioCommand command(AudioCommand::Kind kind, VoiceId voice, ClipPtr clip = nullptr, bool loop = false, float volume = 1.0f) {
    AudioCommand c;
    c.kind = kind;
    c.voice = voice;
    c.clip = std::move(clip);
    c.loop = loop;
    c.volume = volume;
    return c;
}

// The dummy driver mixes into nothing, in real time: the mixer's channels behave as on a card.
struct AudioBackendTest : ::testing::Test {
    std::unique_ptr<SdlAudioBackend> audio;
    ClipPtr longClip = tone("long", 2, 44100, 44100 * 10);

    void SetUp() override {
        // The driver has to be chosen before the backend is constructed, because the constructor
        // is what opens the device.
        sdl_testing::useDummyDrivers();
        audio = std::make_unique<SdlAudioBackend>();
        if (!audio->available()) GTEST_SKIP() << "the dummy sound driver did not open: " << audio->problem();
    }
    int start(VoiceId v, ClipPtr clip, bool loop = false, float volume = 1.0f) {
        audio->submit(command(AudioCommand::Kind::Start, v, std::move(clip), loop, volume));
        return audio->channelOf(v);
    }
};

using Kind = AudioCommand::Kind;

TEST_F(AudioBackendTest, EachVoicePlaysOnAChannelOfItsOwnUntilItIsStopped) {
    int a = start(1, longClip);
    int b = start(2, longClip, false, 0.5f);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Mix_Playing(a));
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    EXPECT_EQ(Mix_Volume(b, -1), MIX_MAX_VOLUME / 2);
    audio->submit(command(Kind::Stop, 1));
    EXPECT_FALSE(Mix_Playing(a));
    EXPECT_EQ(audio->channelOf(1), -1);
    EXPECT_TRUE(Mix_Playing(b));
    EXPECT_EQ(audio->clipsLoaded(), 1u) << "one clip, converted once";
}

TEST_F(AudioBackendTest, PauseResumeAndVolumeFollowTheVoice) {
    int ch = start(1, longClip, true);
    audio->submit(command(Kind::Pause, 1));
    EXPECT_TRUE(Mix_Paused(ch));
    audio->submit(command(Kind::Resume, 1));
    EXPECT_FALSE(Mix_Paused(ch));
    audio->submit(command(Kind::Update, 1, longClip, true, 0.25f));
    // A quarter of MIX_MAX_VOLUME, which is 128, is 32.
    EXPECT_EQ(Mix_Volume(ch, -1), 32);
}

TEST_F(AudioBackendTest, AFinishedOneShotRingsOutButAFinishedLoopIsCut) {
    int shot = start(1, longClip);
    int loop = start(2, longClip, true);
    audio->submit(command(Kind::Finish, 1));
    audio->submit(command(Kind::Finish, 2));
    EXPECT_TRUE(Mix_Playing(shot)) << "the device is still playing its last buffer";
    EXPECT_FALSE(Mix_Playing(loop));
    int next = start(3, longClip);
    EXPECT_NE(next, shot) << "a ringing channel is not taken by a new sound";
    // Finish makes the backend forget the voice at once, even though its channel is still
    // sounding.
    EXPECT_EQ(audio->channelOf(1), -1);
}

TEST_F(AudioBackendTest, ClipsAreConvertedToTheDevicesFormat) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ClipPtr mono = tone("mono", 1, 22050, 22050);  // one second
    int ch = start(1, mono);
    ASSERT_GE(ch, 0);
    Mix_Chunk* chunk = Mix_GetChunk(ch);
    ASSERT_NE(chunk, nullptr);
    // Bytes divided by bytes per second give the length: at 44100 Hz, stereo and 16 bits, a second
    // is 176400 bytes. Comparing time keeps the test independent of the format the device opened
    // with.
    double seconds = static_cast<double>(chunk->alen) / (freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
    EXPECT_NEAR(seconds, 1.0, 0.01);
}

TEST_F(AudioBackendTest, CommandsForUnknownVoicesAndEmptyClipsAreIgnored) {
    audio->submit(command(Kind::Pause, 99));
    audio->submit(command(Kind::Stop, 99));
    audio->submit(command(Kind::Finish, 99));
    audio->submit(command(Kind::Start, 5, nullptr));
    testing_support::LogCapture log;
    EXPECT_EQ(start(6, tone("empty", 1, 44100, 0)), -1);
    EXPECT_EQ(audio->channelOf(5), -1);
}

TEST(AudioWithoutADevice, RunsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The capture starts before the backend is built, so a message logged by the constructor is
    // counted too.
    testing_support::LogCapture log;
    SdlAudioBackend audio;
    EXPECT_FALSE(audio.available());
    audio.submit(command(Kind::Start, 1, tone("t", 1, 44100, 100)));
    audio.submit(command(Kind::Start, 2, tone("t", 1, 44100, 100)));
    EXPECT_EQ(audio.channelOf(1), -1);
    EXPECT_EQ(log.count("the game runs silent"), 1u) << "said once, not once per sound";
    // The environment belongs to the whole process, so the dummy drivers are put back for the
    // tests that run after this one.
    sdl_testing::useDummyDrivers();
}

}  // namespace
