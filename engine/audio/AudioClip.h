#pragma once
// A sound clip: 16-bit PCM, mono or stereo (samples interleaved left, right), at a sample rate.
// The samples may come from a generator that runs on the first call of samples(), so headless
// runs, which never mix, never synthesise; the length is known without them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/NameRegistry.h"

namespace eng {

class AudioClip {
public:
    using Generator = std::function<std::vector<int16_t>()>;

    // Channels other than 1 or 2 become 1 and a sample rate of 0 or less 44100 (both logged);
    // a trailing half of a stereo frame is dropped.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    // frames: samples per channel that the generator makes; what it makes beyond them is cut off,
    // what it lacks is silence (logged either way).
    AudioClip(std::string name, int channels, int sampleRate, size_t frames, Generator generator);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

    // The samples, made by the generator on the first call. Any thread may make them (a window
    // prepares the long music off the first frame); a call that finds them being made waits.
    const std::vector<int16_t>& samples() const;
    bool samplesReady() const;

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    size_t frames_;
    mutable std::mutex making_;
    mutable Generator generator_;
    mutable std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Sound clips by name; content registers its synthesised clips here. Unknown names are logged
// once and give null (a null clip plays nothing).
class AudioLibrary : public NameRegistry<AudioClip> {
public:
    AudioLibrary() : NameRegistry<AudioClip>("sound clip") {}
    // The process-wide library that content fills.
    static AudioLibrary& global();
};

}  // namespace eng
