/*
 * Runs particle emitters frame by frame and inspects the live particles and what is drawn of them.
 * Starting releases the burst, updates add particles at the given rate in scaled time, and
 * particles move, fade and die by their age. Each emitter draws from its own seeded random source,
 * which keeps effects repeatable and leaves the game's source alone. The last test adds a
 * recording backend to see the items that reach the renderer.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;

namespace {

struct EmitterFixture : ::testing::Test {
    // 1/64 is exact in binary, so ages and fractions of a particle add up without rounding and the
    // tests can compare at the very frame something happens.
    Engine engine{testing_support::fixed(1.0 / 64.0)};
    ParticleEmitter* emitterAt(Vec2 pos, uint64_t seed = 1) {
        GameObject* o = engine.createObject("fx");
        o->transform().setPosition(pos);
        auto* e = o->addComponent<ParticleEmitter>();
        e->seed = seed;
        return e;
    }
};

TEST_F(EmitterFixture, ABurstComesAtStartAndTheRateAddsParticlesOverScaledTime) {
    ParticleEmitter* e = emitterAt({0, 0});
    e->burst = 5;
    // 32 * 1/64 = 0.5 particles a frame. The half left over from the first update is carried, so
    // the second one completes the sixth particle.
    e->rate = 32.0f;  // one particle every other frame at 1/64 s
    e->startLifetime = 10.0f;
    engine.step();
    EXPECT_EQ(e->particles().size(), 5u) << "the burst at start; the first update only owes half a particle";
    engine.step();
    EXPECT_EQ(e->particles().size(), 6u);
    engine.setTimeScale(0.0f);
    engine.run(10);
    EXPECT_EQ(e->particles().size(), 6u) << "paused: nothing is born, nothing moves";
}

TEST_F(EmitterFixture, ParticlesFlyAtTheStartSpeedAndDieAtTheEndOfTheirLifetime) {
    ParticleEmitter* e = emitterAt({1, 1});
    e->rate = 0.0f;
    e->spread = 0.0f;
    e->startSpeed = 2.0f;
    e->startLifetime = 0.5f;
    e->startSize = 0.8f;
    engine.step();  // start
    e->emit(1);
    // 16 frames are 0.25 s: at speed 2 the particle climbs 0.5 from y = 1, and 0.25 of 0.5 s is
    // half its life.
    engine.run(16);  // a quarter second
    ASSERT_EQ(e->particles().size(), 1u);
    const Particle& p = e->particles()[0];
    EXPECT_FLOAT_EQ(p.position.y, 1.5f) << "straight along the emitter's up";
    EXPECT_FLOAT_EQ(p.size, 0.8f);
    EXPECT_FLOAT_EQ(ParticleEmitter::colorOf(p).a, 0.5f) << "half its life: half its alpha";
    // Another 16 frames bring the age to exactly 0.5 s, and reaching the lifetime is enough to
    // die.
    engine.run(16);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(EmitterFixture, TheSameSeedGivesTheSameParticlesAndTheGameRandomIsUntouched) {
    ParticleEmitter* a = emitterAt({0, 0}, 9);
    ParticleEmitter* b = emitterAt({0, 0}, 9);
    a->burst = b->burst = 20;
    // A fresh source with the engine's seed tells what the game's first number will be. Getting
    // that same number from the engine afterwards shows that the emitters took none.
    uint32_t before = Random(engine.config().seed).nextU32();
    engine.run(3);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    for (size_t i = 0; i < a->particles().size(); ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    EXPECT_EQ(engine.random().nextU32(), before) << "no draw from the game's source";
}

TEST_F(EmitterFixture, TheCapStopsEmissionAndACopyStartsWithoutParticles) {
    ParticleEmitter* e = emitterAt({0, 0});
    e->maxParticles = 3;
    e->burst = 10;
    e->startLifetime = 100.0f;
    engine.step();
    EXPECT_EQ(e->particles().size(), 3u);
    // The copy takes over the settings but not the three particles alive at that moment.
    GameObject* copy = engine.instantiate(&e->gameObject());
    auto* c = copy->getComponent<ParticleEmitter>();
    EXPECT_TRUE(c->particles().empty());
    EXPECT_EQ(c->maxParticles, 3);
}

TEST_F(EmitterFixture, EachLiveParticleIsDrawnAtItsSizeInWorldUnits) {
    auto* renderer = engine.addModule<Renderer>(std::make_unique<RecordingRenderBackend>());
    ParticleEmitter* e = emitterAt({2, 3});
    e->rate = 0.0f;
    e->burst = 2;
    e->startSize = 0.5f;
    e->sortingOrder = 7;
    // The start size sets the width here: 0.2 units grow to 0.5, a factor of 2.5, and the height
    // follows from 0.1 to 0.25.
    e->sprite = std::make_shared<const Sprite>("spark", 20, 10, nullptr);  // 0.2 x 0.1 units
    engine.step();
    const auto& world = static_cast<RecordingRenderBackend&>(renderer->backend()).last.world;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_NEAR(world[0].size().x, 0.5f, 1e-6f);
    EXPECT_NEAR(world[0].size().y, 0.25f, 1e-6f) << "the sprite keeps its proportions";
    EXPECT_EQ(world[0].order, 7);
}

}  // namespace
