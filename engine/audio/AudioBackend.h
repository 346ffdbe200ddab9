#pragma once
// What makes the sound. The Audio module decides what plays and for how long; the backend is
// told each change as a command. The window's backend mixes with SDL; headless there is the
// null backend, and tests read the recording one.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace eng {

using VoiceId = uint64_t;  // 0 is no voice

struct AudioCommand {
    enum class Kind : unsigned char {
        Start,   // play clip from `offset` seconds, looping or not
        Pause,
        Resume,  // go on from `offset` seconds
        Stop,    // stopped by code, or dropped for a newer sound when every voice is busy
        Finish,  // a clip that does not loop reached its end
        Update,  // the source's volume or loop flag changed while it plays
    };
    Kind kind = Kind::Start;
    VoiceId voice = 0;
    ClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    double offset = 0.0;
    bool oneShot = false;  // played at a point, not by an audio source
    Vec2 point;            // one-shots: the world point (sounds are not placed in space)
    uint64_t frame = 0;    // the engine frame it was given in
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Main thread; in the order the changes happen.
    virtual void submit(const AudioCommand& command) = 0;
};

class NullAudioBackend : public AudioBackend {
public:
    void submit(const AudioCommand&) override {}
};

// Keeps every command, for tests.
class RecordingAudioBackend : public AudioBackend {
public:
    void submit(const AudioCommand& c) override { commands.push_back(c); }

    // How many commands of a kind were given for the clip of that name.
    size_t count(AudioCommand::Kind kind, std::string_view clip) const {
        return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [&](const AudioCommand& c) {
            return c.kind == kind && c.clip && c.clip->name() == clip;
        }));
    }

    std::vector<AudioCommand> commands;
};

}  // namespace eng
