/*
 * Looks up the emitter once at start, then polls the global boost flag each frame, so a boost
 * bought in mid-flight still takes effect.
 */
#include "game/behaviours/ParticleSizeSet.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {

void ParticleSizeSet::start() {
    lizi = getComponent<eng::ParticleEmitter>();
    if (eng::ParticleEmitter* p = lizi.get())
        p->startSize = kBaseSize;
    else
        eng::log::skipOnce("ParticleSizeSet", gameObject().name(), "no particle emitter to size");
}

void ParticleSizeSet::update() {
    if (!G_V_C::isMoveUp) return;
    eng::ParticleEmitter* p = lizi.get();
    // The exact float comparison works because start stored this same constant; once boosted, the
    // size no longer matches and is left alone.
    if (p && p->startSize == kBaseSize) p->startSize = kBoostedSize;
}

}  // namespace game
