#include "game/behaviours/SoundChose.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/behaviours/SkipLog.h"
#include "game/state/G_V_C.h"

namespace game {

void SoundChose::start() {
    if (!G_V_C::isSound) return;
    if (soundBaozha.empty()) {
        skipOnce(*this, "SoundChose", "no explosion sounds");
        return;
    }
    const int pick = eng::rng().range(0, static_cast<int>(soundBaozha.size()));
    eng::Audio::playClipAtPoint(soundBaozha[static_cast<size_t>(pick)], transform().position());
}

}  // namespace game
