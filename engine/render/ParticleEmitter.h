#pragma once
// A simple particle emitter for bursts and trails. Particles live in world space (a moving
// emitter leaves a trail), fly straight from where they were emitted and fade out over their
// lifetime. The simulation runs in the update step on scaled time with the emitter's own random
// source, never the game's, so particles change neither the game's draws nor a headless replay.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white();  // the colour at emission; alpha fades with age when drawn
};

class ParticleEmitter : public ComponentOf<ParticleEmitter, Drawable> {
public:
    float startSize = 1.0f;          // world units across
    float startLifetime = 1.0f;      // seconds
    float startSpeed = 1.0f;         // world units per second
    Color startColor = Color::white();
    SpritePtr sprite;                // null: a filled square
    float rate = 10.0f;              // particles per second while emitting
    int burst = 0;                   // particles emitted at once when the emitter starts
    float spread = 360.0f;           // degrees of the cone around the object's up; 0 = straight up
    int maxParticles = 200;          // emission stops while this many are alive
    bool emitting = true;
    uint64_t seed = 1;               // a copy restarts the sequence from this seed

    void start() override;
    void update() override;

    // Emits count particles now (capped by maxParticles).
    void emit(int count);
    // Advances the simulation by dt seconds (the update step calls it with the scaled frame time).
    void simulate(float dt);
    void clear();
    const std::vector<Particle>& particles() const { return sim_.particles; }
    // The particle's colour now: alpha falls linearly to 0 over its lifetime.
    static Color colorOf(const Particle& p);

private:
    // The running simulation. A copy (a template clone) starts with none of it.
    struct Simulation {
        std::vector<Particle> particles;
        float emitDebt = 0.0f;  // fractions of a particle owed by the rate
        Random random{1};
        bool seeded = false;
        Simulation() = default;
        Simulation(const Simulation&) {}
        Simulation& operator=(const Simulation&) = delete;
    };
    void seedOnce();

    Simulation sim_;
};

}  // namespace eng
