#pragma once
// The logo's entrance: when its screen starts, the logo grows (or shrinks) to scale 1.2 in half
// a second, and 3.5 s after the start the logo sound plays from the audio source on the logo's own
// object, whatever the sound switch says. Scaled time: with the time scale at 0 the logo neither
// grows nor sounds. A logo whose scene goes before 3.5 s stays silent.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class LogoDonghua : public eng::ComponentOf<LogoDonghua> {
public:
    static constexpr float kScale = 1.2f;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kSoundAt = 3.5f;

    // Taken from the logo's own object at start; a value laid out beforehand is replaced.
    eng::Ref<eng::AudioSource> shengyin;

    void start() override;
    eng::Routine Zairu();
};

}  // namespace game
