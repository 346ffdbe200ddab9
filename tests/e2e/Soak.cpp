#include "tests/e2e/Soak.h"

#include <cmath>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/BattleDriver.h"

namespace e2e {

namespace {

constexpr uint64_t kFingerDown = 70;     // after the ship's one-second fly-in
constexpr uint64_t kBombEvery = 600;
constexpr float kPi = 3.14159265f;

eng::ScriptedPointerEvent at(uint64_t frame, eng::PointerEvent::Type type, eng::Vec2 p) {
    return {frame, {type, p}};
}

eng::Vec2 figureOfEight(uint64_t frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    return {540.0f + 330.0f * std::sin(t * 2.0f * kPi / 7.0f), 1400.0f + 250.0f * std::sin(t * 4.0f * kPi / 7.0f)};
}

// A boss that has lived too long gets its hit points taken, so that a long run does not hang on
// a boss the scripted finger cannot kill; it dies the game's own way, with its drops.
void finishLingeringBoss(eng::Engine& e, float lifetime, eng::ObjRef& seen, double& since) {
    game::Shuaguai* d = waveDirector(e);
    if (!d || lifetime <= 0.0f) return;
    eng::GameObject* boss = d->bossObj.get();
    if (!boss) return;
    if (d->bossObj != seen) {
        seen = d->bossObj;
        since = e.time();
    }
    if (e.time() - since < static_cast<double>(lifetime)) return;
    if (auto* unit = boss->getComponent<game::UnitStateProperty>()) unit->hp = 0.0f;
}

void playSoak(eng::Engine& e, const SoakConfig& c, SoakReport& r) {
    const std::string battle = e.activeScene();
    eng::ObjRef boss;
    double bossSince = 0.0;
    int wave = 0;
    for (uint64_t f = 1; f <= c.frames; ++f) {
        e.step();
        r.frames = f;
        if (f == 1) {
            if (!applySets(c.setsAfterStart)) r.failure = "a setting after the start does not apply";
            r.hasWaveDirector = waveDirector(e) != nullptr;
            if (c.spawnInterval > 0.0f) setSpawnInterval(e, c.spawnInterval);
        }
        if (c.stopAtSceneChange && e.activeScene() != battle) break;
        const size_t live = e.liveObjectCount();
        r.maxLive = std::max(r.maxLive, live);
        if (r.hasWaveDirector && game::G_V_C::waveCount != wave) {
            wave = game::G_V_C::waveCount;
            r.waves.push_back({wave, f, live});
        }
        finishLingeringBoss(e, c.bossLifetime, boss, bossSince);
    }
    r.endScene = e.activeScene();
}

}  // namespace

std::vector<eng::ScriptedPointerEvent> sweepingFinger(uint64_t frames) {
    using T = eng::PointerEvent::Type;
    std::vector<eng::ScriptedPointerEvent> out;
    if (frames <= kFingerDown) return out;
    out.push_back(at(kFingerDown, T::Down, figureOfEight(kFingerDown)));
    for (uint64_t f = kFingerDown + 1; f <= frames; ++f) {
        eng::Vec2 p = figureOfEight(f);
        // Two presses 5 frames apart: a double tap well inside the bomb's window.
        if (f % kBombEvery == 0 && f + 8 <= frames) {
            out.push_back(at(f, T::Up, p));
            out.push_back(at(f + 3, T::Down, p));
            out.push_back(at(f + 5, T::Up, p));
            out.push_back(at(f + 8, T::Down, p));
            f += 8;
            continue;
        }
        out.push_back(at(f, T::Move, p));
    }
    return out;
}

SoakReport soak(const SoakConfig& c) {
    SoakReport r;
    LogCapture log;
    app::Options o;
    o.frames = c.frames;
    o.seed = c.seed;
    o.dt = c.dt;
    o.sets = c.sets;
    o.sets.push_back("characterId=" + std::to_string(c.ship));
    std::string error;
    std::unique_ptr<app::Game> g = startHeadless(o, error);
    if (g) {
        g->engine().module<eng::Input>()->setScript(sweepingFinger(c.frames));
        playSoak(g->engine(), c, r);
    } else {
        r.failure = error;
    }
    g.reset();
    r.errorLines = log.errors;
    return r;
}

}  // namespace e2e
