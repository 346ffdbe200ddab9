/*
 * Checks the synthesised clips as plain sample data, with no playback: registering makes no
 * samples, each clip is distinct and neither silent nor clipped, and effects and music begin and
 * end without a click. The tests on real clips share one library built for the suite, so samples
 * made for one test can serve the next. The lazy-synthesis test needs untouched clips and so fills
 * a library of its own, and the loop test works on bare tracks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "content/sound/Sound.h"
#include "content/sound/Synth.h"

namespace sound = content::sound;

namespace {

class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new eng::AudioLibrary;
        content::registerSound(*library_);
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    static eng::AudioLibrary* library_;
};

eng::AudioLibrary* SoundTest::library_ = nullptr;

int peakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

uint64_t hashOf(const std::vector<int16_t>& s) {
    uint64_t h = 1469598103934665603ull;
    // Each step folds in one sample and multiplies modulo 2^64, so order counts as well as
    // content. The cast to uint16_t turns -1 into 0xFFFF; without it, sign extension would flip
    // the upper 48 bits too.
    for (int16_t v : s) h = (h ^ uint16_t(v)) * 1099511628211ull;
    return h;
}

bool isMusic(const std::string& name) {
    return std::find(sound::kMusicClips.begin(), sound::kMusicClips.end(), name) != sound::kMusicClips.end();
}

}  // namespace

TEST_F(SoundTest, RegisteringSynthesisesNothingUntilTheSamplesAreAskedFor) {
    eng::AudioLibrary fresh;
    content::registerSound(fresh);
    for (const std::string& name : sound::clipNames()) {
        auto clip = fresh.find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->samplesReady()) << name;
        EXPECT_GT(clip->frames(), 0u) << name;
    }
}

TEST_F(SoundTest, EveryClipIsRegisteredOnceAudibleUnclippedAndItsOwn) {
    const auto& names = sound::clipNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // No duplicates in the list, an equal count here and a successful find for each name below
    // together mean that the library holds exactly the listed clips.
    EXPECT_EQ(library_->names().size(), names.size());
    std::set<uint64_t> hashes;
    for (const std::string& name : names) {
        auto clip = library_->find(name);
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->samples();
        ASSERT_EQ(s.size(), clip->frames()) << name;
        EXPECT_EQ(clip->channels(), 1);
        int peak = peakOf(s);
        EXPECT_GT(peak, 32767 / 10) << name << " is nearly silent";
        // Counts both ends of the range, -32768 included. Two such samples let a peak touch full
        // scale; a flattened wave top would give more.
        long atFullScale = std::count_if(s.begin(), s.end(), [](int16_t v) { return std::abs(int(v)) >= 32767; });
        EXPECT_LE(atFullScale, 2) << name << " clips";
        hashes.insert(hashOf(s));
    }
    EXPECT_EQ(hashes.size(), names.size()) << "two clips sound the same";
}

TEST_F(SoundTest, EffectsAreShortAndEndWithoutAClick) {
    for (const std::string& name : sound::clipNames()) {
        if (isMusic(name)) continue;
        auto clip = library_->find(name);
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->length(), 3.0) << name;
        const auto& s = clip->samples();
        EXPECT_LT(std::abs(int(s.back())), 328) << name << " stops on a loud sample";
        EXPECT_LT(std::abs(int(s.front())), 3277) << name << " starts on a loud sample";
    }
}

TEST_F(SoundTest, MusicLoopsLast20To40SecondsAndComeRoundWithoutAJump) {
    for (std::string_view name : sound::kMusicClips) {
        auto clip = library_->find(name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 20.0) << name;
        EXPECT_LE(clip->length(), 40.0) << name;
        const auto& s = clip->samples();
        int largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // A loop plays the first sample right after the last, so the seam is one more step of the
        // wave and is held to the largest step found inside the clip.
        int seam = std::abs(s.front() - s.back());
        EXPECT_LE(seam, largestStep) << name << ": the loop jumps where it comes round";
        EXPECT_LT(seam, 32767 / 2) << name;
    }
}

TEST(SynthTrack, ANoteRingingPastTheEndOfALoopComesRoundToItsStart) {
    sound::Tone tone{sound::Wave::Sine, 440, 440, {0.001f, 0.0f, 0.0f, 0.01f}, 0.5f, 0, 0};
    sound::Track loop(1.0, true), once(1.0, false);
    // The note runs from 0.9 s to 1.2 s on a 1.0 s track, so 0.2 s of it falls past the end.
    loop.tone(0.9, 0.3, tone);
    once.tone(0.9, 0.3, tone);
    auto energy = [](const sound::Track& t, size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += t.samples()[i] * t.samples()[i];
        return e;
    };
    size_t tenth = size_t(sound::kSampleRate / 10);
    EXPECT_GT(energy(loop, 0, tenth), 100.0);    // the last 0.2 s of the note sound at the start
    EXPECT_EQ(energy(once, 0, tenth), 0.0);      // a clip that does not loop drops them
    // From 0.2 s to 0.8 s the loop is exactly zero: the wrapped tail has ended and the note has
    // not begun again.
    EXPECT_EQ(energy(loop, 2 * tenth, 8 * tenth), 0.0);
}

TEST_F(SoundTest, TheExplosionPickListNamesRegisteredExplosions) {
    auto clips = sound::explosionClips();
    EXPECT_GE(clips.size(), 2u);
    for (const std::string& c : clips) EXPECT_TRUE(library_->contains(c)) << c;
}
