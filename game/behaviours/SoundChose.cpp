/*
 * Does its work once in start: the sound setting is read only there, so turning sound on later
 * does not play the missed explosion.
 */
#include "game/behaviours/SoundChose.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void SoundChose::start() {
    if (!G_V_C::isSound) return;
    if (soundBaozha.empty()) {
        eng::log::skipOnce("SoundChose", gameObject().name(), "no explosion sounds");
        return;
    }
    // The list is known to be non-empty here, and the exclusive upper bound keeps the pick inside
    // it.
    const int pick = eng::rng().range(0, static_cast<int>(soundBaozha.size()));
    eng::Audio::playClipAtPoint(soundBaozha[static_cast<size_t>(pick)], transform().position());
}

}  // namespace game
