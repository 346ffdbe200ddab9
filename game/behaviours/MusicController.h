#pragma once
// The music holder: sits beside the audio source of the object tagged Music and starts the
// scene's music when sound is on. The wave director and the options panel take the same source
// and clips through the tag.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class MusicController : public eng::ComponentOf<MusicController> {
public:

    // 0: the music that starts with the scene (the hangar's tune, the wave music in battle); 1: the
    // battle's boss music.
    std::vector<eng::ClipPtr> bgm;

    void start() override;
};

}  // namespace game
