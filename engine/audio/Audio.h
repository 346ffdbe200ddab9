#pragma once
// The audio module: every sound that plays is a voice, either an audio source's or a one-shot
// clip played at a point. Voices advance in the first step of each frame by the real (unscaled)
// frame time; a clip that does not loop ends when its length has passed.
//
// At most maxVoices play at once. A new sound when all are busy drops the oldest one-shot (a
// burst of explosions loses its first bang, never the music); when every voice belongs to an
// audio source the new sound is not played (logged once).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace eng {

class AudioSource;

class Audio : public Module {
public:
    static constexpr int kDefaultMaxVoices = 32;
    int maxVoices = kDefaultMaxVoices;

    // A null backend means the null one.
    explicit Audio(std::unique_ptr<AudioBackend> backend = nullptr);

    // The audio module of Engine::current(), or null when it has none.
    static Audio* current();
    // Plays clip once at a world point on the current engine's module (nothing without one).
    // A null clip plays nothing.
    static void playClipAtPoint(const ClipPtr& clip, Vec2 point, float volume = 1.0f);

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *backend_; }

    VoiceId playOneShot(const ClipPtr& clip, Vec2 point, float volume = 1.0f);
    size_t voiceCount() const { return voices_.size(); }
    bool isPlaying(VoiceId id) const;

    void attached(Engine& engine) override { engine_ = &engine; }
    void beginFrame(Engine& engine) override;

private:
    friend class AudioSource;
    struct Voice {
        VoiceId id = 0;
        ClipPtr clip;
        bool loop = false;
        float volume = 1.0f;
        double position = 0.0;
        bool paused = false;
        bool oneShot = false;
        Vec2 point;
        Ref<AudioSource> source;
    };

    VoiceId startSource(AudioSource& source);
    void pause(VoiceId id);
    void resume(VoiceId id);
    void stop(VoiceId id);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;

    VoiceId start(Voice v);
    bool makeRoom();
    void send(AudioCommand::Kind kind, const Voice& v);
    void advance(Voice& v, double dt);

    Engine* engine_ = nullptr;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;  // in the order they started
    VoiceId nextId_ = 1;
};

}  // namespace eng
