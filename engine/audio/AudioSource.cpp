/*
 * Plays a clip through one voice of the Audio module, held only by its id in voice_, where 0 means
 * none. The module and the voice are looked up afresh on each query, so an id whose voice is no
 * longer found reads as neither playing nor paused, at time 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Audio* AudioSource::audio() const { return engine().module<Audio>(); }

void AudioSource::setClip(ClipPtr clip) {
    // Stopping first clears voice_, so that the next play() can't resume a paused voice of the old
    // clip.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view name) { setClip(AudioLibrary::global().find(name)); }

void AudioSource::play() {
    Audio* a = audio();
    if (!a) {
        log::once("audio:no-module", LogLevel::Warning, "AudioSource::play: the engine has no audio module; silent");
        return;
    }
    if (const Audio::Voice* v = a->find(voice_); v && v->paused) {
        a->resume(voice_);
        return;
    }
    // Reached when no paused voice was found: one still playing ends before its replacement
    // starts, and without a clip voice_ becomes 0.
    a->stop(voice_);
    voice_ = clip_ ? a->startSource(*this) : 0;
    if (!clip_) log::once(str("audio:no-clip:", gameObject().name()), LogLevel::Warning,
                          str("AudioSource on '", gameObject().name(), "' has no clip to play"));
}

void AudioSource::pause() {
    if (Audio* a = audio()) a->pause(voice_);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    if (Audio* a = audio()) a->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    Audio* a = voice_ ? audio() : nullptr;
    const Audio::Voice* v = a ? a->find(voice_) : nullptr;
    return v && !v->paused;
}

bool AudioSource::isPaused() const {
    Audio* a = voice_ ? audio() : nullptr;
    const Audio::Voice* v = a ? a->find(voice_) : nullptr;
    return v && v->paused;
}

double AudioSource::time() const {
    Audio* a = voice_ ? audio() : nullptr;
    const Audio::Voice* v = a ? a->find(voice_) : nullptr;
    return v ? v->position : 0.0;
}

}  // namespace eng
