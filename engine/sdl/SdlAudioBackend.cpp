#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Out-of-range volumes are clamped first: 0.5 gives 64 of the mixer's 128, and 1.7 gives 128.
int mixerVolume(float v) { return static_cast<int>(std::lround(clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = str("no sound driver (", SDL_GetError(), ")");
    } else {
        subsystem_ = true;
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
            problem_ = str("no sound device (", Mix_GetError(), ")");
        } else {
            open_ = true;
            // The mixer stamps a paused channel with the tick count of its pause, and a stamp of 0
            // reads as "not paused": a pause in SDL's first millisecond would be lost.
            while (SDL_GetTicks() == 0) SDL_Delay(1);
            Mix_QuerySpec(&frequency_, &format_, &channels_);
            int made = Mix_AllocateChannels(kMixerChannels);
            channelVoice_.assign(static_cast<size_t>(made > 0 ? made : 0), 0);
        }
    }
    if (!open_) log::warn(str("sound: ", problem_, "; the game runs silent"));
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        // Playing channels read from the clips' buffers, so they stop before those are freed, and
        // the chunks go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [key, c] : clips_) freeClip(c);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::freeClip(Clip& c) {
    if (c.chunk) Mix_FreeChunk(c.chunk);  // a quick-loaded chunk leaves pcm to us
    c.chunk = nullptr;
    c.pcm.clear();
}

bool SdlAudioBackend::convert(const AudioClip& clip, std::vector<uint8_t>& out) const {
    const std::vector<int16_t>& samples = clip.samples();
    size_t bytes = samples.size() * sizeof(int16_t);
    if (bytes == 0) return false;
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.sampleRate(), format_,
                                 static_cast<Uint8>(channels_), frequency_);
    if (need < 0) return false;
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer must hold the largest intermediate size: 2000 bytes
    // with a len_mult of 2 need 4000. len_cvt then gives the length really used.
    out.assign(bytes * static_cast<size_t>(need ? cvt.len_mult : 1), 0);
    std::memcpy(out.data(), samples.data(), bytes);
    if (need) {
        cvt.buf = out.data();
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        out.resize(static_cast<size_t>(cvt.len_cvt));
    }
    return !out.empty();
}

// The map is keyed by address, and the weak pointer tells whether the entry still belongs to this
// clip. A failed conversion is remembered too: the entry keeps a null chunk, and later starts
// return it without trying again.
Mix_Chunk* SdlAudioBackend::chunkFor(const ClipPtr& clip) {
    Clip& c = clips_[clip.get()];
    if (c.clip.lock() != clip) {
        // A new clip at the address of one that is gone: nothing may still play the old chunk.
        for (int ch = 0; c.chunk && ch < static_cast<int>(channelVoice_.size()); ++ch)
            if (Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
        freeClip(c);
        c.clip = clip;
        if (!convert(*clip, c.pcm)) {
            log::once(str("sdl:clip-", clip->name()), LogLevel::Error,
                      str("sound: the clip '", clip->name(), "' cannot be converted for the device: ", SDL_GetError()));
            c.pcm.clear();
        } else {
            // The chunk borrows pcm without copying it, so pcm must not be resized while the chunk
            // lives.
            c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
        }
    }
    return c.chunk;
}

// Both tests are needed: a held channel may already be quiet, and a released one may still be
// sounding.
int SdlAudioBackend::freeChannel() const {
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == 0 && !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    return -1;
}

int SdlAudioBackend::channelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second.channel;
}

void SdlAudioBackend::start(const AudioCommand& c) {
    end(c.voice, true);  // a voice id is never reused, but a repeated start must not leak a channel
    if (!c.clip) return;
    Mix_Chunk* chunk = chunkFor(c.clip);
    if (!chunk) return;
    int ch = freeChannel();
    if (ch < 0) {
        log::once("sdl:channels-full", LogLevel::Warning,
                  str("sound: all ", channelVoice_.size(), " mixer channels are busy; '", c.clip->name(), "' not played"));
        return;
    }
    // Set before playing, so the sound does not begin at the volume left by the channel's previous
    // voice.
    Mix_Volume(ch, mixerVolume(c.volume));
    if (Mix_PlayChannel(ch, chunk, c.loop ? -1 : 0) < 0) {
        log::once("sdl:play", LogLevel::Error, str("sound: a clip does not play: ", Mix_GetError()));
        return;
    }
    channelVoice_[static_cast<size_t>(ch)] = c.voice;
    voices_[c.voice] = Voice{ch, c.loop};
}

// The voice lets go of its channel; halt cuts what still sounds.
void SdlAudioBackend::end(VoiceId voice, bool halt) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (halt) Mix_HaltChannel(it->second.channel);
    channelVoice_[static_cast<size_t>(it->second.channel)] = 0;
    voices_.erase(it);
}

void SdlAudioBackend::submit(const AudioCommand& c) {
    if (!open_) return;
    using Kind = AudioCommand::Kind;
    // This is -1 for a voice that got no channel or has ended. Finish tests it before indexing
    // voices_, which would otherwise insert an entry.
    int ch = channelOf(c.voice);
    switch (c.kind) {
        case Kind::Start: start(c); break;
        case Kind::Pause:
            if (ch >= 0) Mix_Pause(ch);
            break;
        case Kind::Resume:
            if (ch >= 0) Mix_Resume(ch);
            break;
        case Kind::Stop: end(c.voice, true); break;
        // A looping voice whose loop was switched off is still looping in the mixer.
        case Kind::Finish: end(c.voice, ch >= 0 && voices_[c.voice].looping); break;
        case Kind::Update:
            if (ch >= 0) Mix_Volume(ch, mixerVolume(c.volume));
            break;
    }
}

}  // namespace eng
