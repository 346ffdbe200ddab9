#pragma once
// The window's sound: the Audio module's commands played by SDL_mixer. Each voice plays on a
// mixer channel of its own (looping voices loop in the mixer); clips are converted once from
// their 16-bit samples to the device's format and kept by clip.
//
// A one-shot that the module counts as finished is left to ring out: the module's clock runs a
// little ahead of the device's buffer, and cutting it would clip the end of every sound. Its
// channel is not given to a new voice until it is quiet. A loop switched off while a voice plays
// ends it when the module finishes it; one switched on takes effect at the voice's next start
// (the mixer cannot extend a playing channel).
//
// Without a sound device (no driver, no card, or the mixer does not open) the backend says so
// once and every command is ignored: the game runs silent.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kBufferFrames = 1024;
    // More than the module's voices, so that ringing tails never keep a new sound from a channel.
    static constexpr int kMixerChannels = 64;

    SdlAudioBackend();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    bool available() const { return open_; }
    // Why there is no sound ("" when there is).
    const std::string& problem() const { return problem_; }

    void submit(const AudioCommand& command) override;

    // The mixer channel a voice plays on, or -1 (tests).
    int channelOf(VoiceId voice) const;
    size_t clipsLoaded() const { return clips_.size(); }

private:
    struct Clip {
        std::weak_ptr<const AudioClip> clip;
        std::vector<uint8_t> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        bool looping = false;  // as the mixer plays it
    };

    Mix_Chunk* chunkFor(const ClipPtr& clip);
    bool convert(const AudioClip& clip, std::vector<uint8_t>& out) const;
    int freeChannel() const;
    void start(const AudioCommand& c);
    void end(VoiceId voice, bool halt);
    void freeClip(Clip& c);

    bool subsystem_ = false;
    bool open_ = false;
    std::string problem_;
    int frequency_ = kFrequency;
    uint16_t format_ = 0;
    int channels_ = 2;
    std::unordered_map<const AudioClip*, Clip> clips_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;  // the voice each channel is held for (0: none)
};

}  // namespace eng
