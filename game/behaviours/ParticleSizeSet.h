#pragma once
// Sets the particles of the object's emitter to size 0.8 and makes them 1.8 once the faster
// special-weapon boost is bought. A size that something else changed from 0.8 is left alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class ParticleSizeSet : public eng::ComponentOf<ParticleSizeSet> {
public:
    static constexpr float kBaseSize = 0.8f;
    static constexpr float kBoostedSize = 1.8f;

    eng::Ref<eng::ParticleEmitter> lizi;  // taken from the object at start

    void start() override;
    void update() override;
};

}  // namespace game
