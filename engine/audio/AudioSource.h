#pragma once
// A component that plays one clip at a time (the music holder's source, a logo's jingle).
// - setClip() stops the source and rewinds it, so the next play() starts the new clip from the
//   beginning.
// - play() starts from the beginning; after pause() it goes on from where the pause left it; while
//   playing it starts the clip again from the beginning.
// - stop() ends playing and rewinds. Switching the component or its object off stops it too.
// Sound runs on real time: a time scale of 0 does not hold it. Without an Audio module in the
// engine nothing plays (logged once).
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class Audio;

class AudioSource : public ComponentOf<AudioSource> {
public:
    bool loop = false;
    float volume = 1.0f;  // 0..1; changes apply while playing

    AudioSource() = default;
    // A copy (a template clone) takes the clip and the settings, not the playing.
    AudioSource(const AudioSource& o) : ComponentOf<AudioSource>(o), loop(o.loop), volume(o.volume), clip_(o.clip_) {}

    const ClipPtr& clip() const { return clip_; }
    void setClip(ClipPtr clip);
    // Looks the clip up in the global library (an unknown name leaves no clip, logged once).
    void setClip(std::string_view name);

    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (0 when stopped).
    double time() const;

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    Audio* audio() const;

    ClipPtr clip_;
    uint64_t voice_ = 0;
};

}  // namespace eng
