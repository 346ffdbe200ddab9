#pragma once
// Plays one explosion sound, picked at random, once, where its object starts.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class SoundChose : public eng::ComponentOf<SoundChose> {
public:
    std::vector<eng::ClipPtr> soundBaozha;

    void start() override;
};

}  // namespace game
