#include "game/behaviours/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

// With sound off the source stays silent; the options panel plays it when sound comes back on.
void MusicController::start() {
    if (!G_V_C::isSound) return;
    auto* source = getComponent<eng::AudioSource>();
    if (!source || bgm.empty()) {
        eng::log::skipOnce("MusicController", gameObject().name(), source ? "no music clips" : "no audio source");
        return;
    }
    source->setClip(bgm[0]);
    source->play();
}

}  // namespace game
