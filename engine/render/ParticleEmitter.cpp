/*
 * Ages, moves, removes and emits particles in a single list. The start burst, the per-frame rate
 * and direct calls all go through the same emission path, which seeds the random source on first
 * use and enforces the cap.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace eng {

void ParticleEmitter::seedOnce() {
    // A second seeding would restart the sequence and repeat earlier angles.
    if (sim_.seeded) return;
    sim_.random.setSeed(seed);
    sim_.seeded = true;
}

void ParticleEmitter::start() {
    seedOnce();
    emit(burst);
}

void ParticleEmitter::update() { simulate(engine().deltaTime()); }

void ParticleEmitter::emit(int count) {
    seedOnce();
    Vec2 origin = transform().position();
    Vec2 up = transform().up();
    for (int i = 0; i < count && static_cast<int>(sim_.particles.size()) < maxParticles; ++i) {
        float angle = spread > 0.0f ? sim_.random.range(-0.5f * spread, 0.5f * spread) : 0.0f;
        Particle p;
        p.position = origin;
        p.velocity = rotate(up, angle) * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        sim_.particles.push_back(p);
    }
}

// Existing particles age and move first; the particles the rate owes for this step are born at
// the emitter afterwards, so a new particle is seen where it was emitted.
void ParticleEmitter::simulate(float dt) {
    auto& ps = sim_.particles;
    for (Particle& p : ps) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    ps.erase(std::remove_if(ps.begin(), ps.end(), [](const Particle& p) { return p.age >= p.lifetime; }), ps.end());
    if (!emitting || rate <= 0.0f || dt <= 0.0f) return;
    // Carries the fraction between steps: rate 10 and dt 0.25 owe 2.5, so 2 are born and 0.5
    // stays; the next step owes 3.0 and emits 3. Births refused by the cap are not owed again.
    sim_.emitDebt += rate * dt;
    float whole = std::floor(sim_.emitDebt);
    sim_.emitDebt -= whole;
    emit(static_cast<int>(whole));
}

void ParticleEmitter::clear() {
    sim_.particles.clear();
    sim_.emitDebt = 0.0f;
}

Color ParticleEmitter::colorOf(const Particle& p) {
    Color c = p.color;
    // At age 0.5 of lifetime 2, 0.75 of the emission alpha is left.
    float left = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 0.0f;
    c.a *= clamp01(left);
    return c;
}

}  // namespace eng
