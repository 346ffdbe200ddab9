/*
 * Keeps the list of playing voices and tells the backend of each change to one. New sounds come
 * through start, which makes room, numbers the voice and sends Start; beginFrame then moves the
 * voices on by the frame's time and drops those that finish or whose source is gone. Voices ending
 * there get id 0 and are removed after the walk, so voices_ keeps its starting order.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Audio::Audio(std::unique_ptr<AudioBackend> backend) { setBackend(std::move(backend)); }

Audio* Audio::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Audio>() : nullptr;
}

void Audio::playClipAtPoint(const ClipPtr& clip, Vec2 point, float volume) {
    if (Audio* a = current()) a->playOneShot(clip, point, volume);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Never leaves backend_ null, which send and backend() rely on when they dereference it.
    // Voices already playing are not started again on the new backend.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

Audio::Voice* Audio::find(VoiceId id) {
    if (id == 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Audio::Voice* Audio::find(VoiceId id) const { return const_cast<Audio*>(this)->find(id); }

bool Audio::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && !v->paused;
}

void Audio::send(AudioCommand::Kind kind, const Voice& v) {
    AudioCommand c;
    c.kind = kind;
    c.voice = v.id;
    c.clip = v.clip;
    c.loop = v.loop;
    c.volume = v.volume;
    c.offset = v.position;
    c.oneShot = v.oneShot;
    c.point = v.point;
    c.frame = engine_ ? engine_->frameCount() : 0;
    backend_->submit(c);
}

// Frees a voice for a new sound: the oldest one-shot goes. False when only sources play.
bool Audio::makeRoom() {
    // A limit of 0 or less counts as 1.
    if (static_cast<int>(voices_.size()) < std::max(1, maxVoices)) return true;
    // Voices are kept in starting order, so the first one-shot found is the oldest.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    if (oldest == voices_.end()) return false;
    send(AudioCommand::Kind::Stop, *oldest);
    voices_.erase(oldest);
    return true;
}

VoiceId Audio::start(Voice v) {
    if (!makeRoom()) {
        log::once("audio:voices-full", LogLevel::Warning,
                  str("audio: all ", maxVoices, " voices belong to audio sources; '", v.clip->name(), "' not played"));
        return 0;
    }
    v.id = nextId_++;
    voices_.push_back(std::move(v));
    send(AudioCommand::Kind::Start, voices_.back());
    return voices_.back().id;
}

VoiceId Audio::playOneShot(const ClipPtr& clip, Vec2 point, float volume) {
    if (!clip) return 0;
    Voice v;
    v.clip = clip;
    v.volume = clamp01(volume);
    v.oneShot = true;
    v.point = point;
    return start(std::move(v));
}

// The source must have a clip: unlike playOneShot, nothing here tests for null, and advance reads
// the length through it.
VoiceId Audio::startSource(AudioSource& source) {
    Voice v;
    v.clip = source.clip();
    v.loop = source.loop;
    v.volume = clamp01(source.volume);
    v.source = Ref<AudioSource>(&source);
    return start(std::move(v));
}

void Audio::pause(VoiceId id) {
    Voice* v = find(id);
    if (!v || v->paused) return;
    v->paused = true;
    send(AudioCommand::Kind::Pause, *v);
}

void Audio::resume(VoiceId id) {
    Voice* v = find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    send(AudioCommand::Kind::Resume, *v);
}

void Audio::stop(VoiceId id) {
    Voice* v = find(id);
    if (!v) return;
    // Sent before the erase, which would leave v pointing at another voice or past the end.
    send(AudioCommand::Kind::Stop, *v);
    voices_.erase(voices_.begin() + (v - voices_.data()));
}

// A source's settings follow it while it plays; the position moves on by real time.
void Audio::advance(Voice& v, double dt) {
    if (AudioSource* s = v.source.get()) {
        float volume = clamp01(s->volume);
        // Stands before the paused test, so changes to a paused voice reach the backend too.
        if (volume != v.volume || s->loop != v.loop) {
            v.volume = volume;
            v.loop = s->loop;
            send(AudioCommand::Kind::Update, v);
        }
    }
    if (v.paused) return;
    v.position += dt;
    double length = v.clip->length();
    if (v.position < length) return;
    if (v.loop && length > 0.0) {
        // Keeps the overshoot: a 2.0-second clip moved to 2.05 goes on from 0.05. A looping clip
        // of length 0 does not come here, since fmod by 0 gives NaN; it finishes below.
        v.position = std::fmod(v.position, length);
        return;
    }
    v.position = length;
    send(AudioCommand::Kind::Finish, v);
    v.id = 0;  // swept below
}

void Audio::beginFrame(Engine& engine) {
    engine_ = &engine;
    double dt = engine.unscaledDeltaTime();
    for (Voice& v : voices_) {
        if (!v.oneShot && !v.source.alive()) {
            send(AudioCommand::Kind::Stop, v);
            v.id = 0;
            continue;
        }
        advance(v, dt);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

}  // namespace eng
