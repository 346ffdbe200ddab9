/*
 * Holds a clip's 16-bit samples, either given at construction or made by a generator the first
 * time samples is called. Both constructors correct a bad channel count or rate, and the samples
 * are fitted to frames times channels. A lock lets one caller run the generator while others wait.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
int checkedChannels(const std::string& name, int channels) {
    if (channels == 1 || channels == 2) return channels;
    log::error(str("sound clip '", name, "': ", channels, " channels; taken as mono"));
    return 1;
}

int checkedRate(const std::string& name, int rate) {
    if (rate > 0) return rate;
    log::error(str("sound clip '", name, "': sample rate ", rate, "; 44100 is used"));
    return 44100;
}
}  // namespace

// Members initialise in declaration order, not list order, so name_ must be declared before
// channels_, and frames_ before samples_, whose initialiser moves the vector away.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(checkedChannels(name_, channels)), sampleRate_(checkedRate(name_, sampleRate)),
      frames_(samples.size() / static_cast<size_t>(channels_)), samples_(std::move(samples)) {
    // Drops a trailing partial frame: 7 stereo samples make 3 frames, and 6 are kept.
    samples_.resize(frames_ * static_cast<size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, size_t frames, Generator generator)
    : name_(std::move(name)), channels_(checkedChannels(name_, channels)), sampleRate_(checkedRate(name_, sampleRate)),
      frames_(frames), generator_(std::move(generator)) {
    if (!generator_) samples_.assign(frames_ * static_cast<size_t>(channels_), 0);
}

bool AudioClip::samplesReady() const {
    std::lock_guard lock(making_);
    return !generator_;
}

const std::vector<int16_t>& AudioClip::samples() const {
    std::lock_guard lock(making_);
    if (!generator_) return samples_;
    samples_ = generator_();
    // An empty generator marks the samples as made; samples_ is not changed once this call
    // returns, so references handed out stay good.
    generator_ = nullptr;
    size_t want = frames_ * static_cast<size_t>(channels_);
    if (samples_.size() != want) {
        log::warn(str("sound clip '", name_, "': generated ", samples_.size(), " samples for ", want));
        samples_.resize(want, 0);
    }
    return samples_;
}

AudioLibrary& AudioLibrary::global() {
    static AudioLibrary library;
    return library;
}

}  // namespace eng
