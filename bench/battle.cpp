// The heaviest moments of a battle: waves 95 to 100 at difficulty 3, the ship at power level 5
// with a special weapon running on endless MP and every supply-store boost on, for ship 21 and
// two other ships. Each scene is played headless (the simulation alone: per-frame p50, p99 and
// max, and simulated seconds per wall second), then again drawn through the software renderer at
// 540 x 960 (the full frame: simulation, frame description and painting).
//
//   bench_battle [--frames N] [--drawn N] [--seed S]   (build Release for figures that mean anything)
// --frames: simulated frames a scene (default 7200, two minutes); --drawn: frames drawn a scene
// after 25 s of the battle (default 300).
// Targets on the development machine: simulation p99 under 2 ms, full frame p99 under 8 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "game/enemies/UnitStateProperty.h"
#include "tests/e2e/BattleDriver.h"

using Clock = std::chrono::steady_clock;

namespace {

struct Scene {
    const char* name;
    int ship;
    int weapon;  // special weapon id 1..13
};

constexpr Scene kScenes[] = {
    {"ship 21, weapon 13", 21, 13},
    {"ship 7, weapon 10", 7, 10},
    {"ship 14, weapon 6", 14, 6},
};

constexpr int kFirstWave = 95;
// The wave director's gate holds the first 6 s of the engine clock; measuring starts after it.
constexpr uint64_t kWarmUp = 400;
// The drawn runs are simulated headless to well into the wave, then drawn frame by frame.
constexpr uint64_t kDrawnFrom = 1500;
// A boss that the scripted finger has not killed by then is finished off, so the later waves come.
constexpr double kBossLifetime = 20.0;

struct Figures {
    double p50 = 0, p99 = 0, max = 0, simPerWall = 0;
    size_t mostLive = 0;
    int lastWave = 0;
};

Figures summarise(std::vector<double> ms, double simulated, double wall) {
    Figures f;
    if (ms.empty()) return f;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
    f.p50 = at(0.5);
    f.p99 = at(0.99);
    f.max = ms.back();
    f.simPerWall = wall > 0 ? simulated / wall : 0;
    return f;
}

std::vector<std::string> boosts(const Scene& s) {
    return {"CharacterHp=1000000", "equiment1Lv=5", "equiment2Lv=" + std::to_string(s.weapon), "mpTotal=100000",
            "skillTime=100000", "isRateUp=true", "isMoveUp=true", "isRecoveryEngine=true", "isDoubleDrop=true",
            "isComboReward=true", "isCitie=true"};
}

void finishLingeringBoss(eng::Engine& e, eng::ObjRef& seen, double& since) {
    game::Shuaguai* d = e2e::waveDirector(e);
    eng::GameObject* boss = d ? d->bossObj.get() : nullptr;
    if (!boss) return;
    if (d->bossObj != seen) seen = d->bossObj, since = e.time();
    if (e.time() - since >= kBossLifetime)
        if (auto* unit = boss->getComponent<game::UnitStateProperty>()) unit->hp = 0.0f;
}

// Plays one scene for `frames` frames and measures those after `measureFrom`; with a canvas, each
// measured frame is also drawn on it.
Figures play(const Scene& s, uint64_t frames, uint64_t measureFrom, uint64_t seed, eng::SoftwareCanvas* canvas,
             const std::shared_ptr<eng::FontLibrary>& fonts) {
    app::Options o;
    o.seed = seed;
    o.scene = "Brakmoor";
    o.frames = frames;
    o.sets = {"Level=3", "characterId=" + std::to_string(s.ship), "equiment1Lv=5"};
    std::string error;
    e2e::LogCapture log;
    std::unique_ptr<app::Game> g = canvas ? e2e::startHeadless(o, error, 540, 960) : e2e::startHeadless(o, error);
    if (!g) {
        std::fprintf(stderr, "bench_battle: %s\n", error.c_str());
        std::exit(2);
    }
    eng::Engine& e = g->engine();
    if (canvas) eng::installTextMeasurer(e, fonts);
    e.module<eng::Input>()->setScript(e2e::sweepingFinger(frames, eng::Screen::size()));
    eng::Renderer* renderer = e.module<eng::Renderer>();
    std::vector<double> ms;
    double wall = 0;
    eng::ObjRef boss;
    double bossSince = 0;
    Figures f;
    for (uint64_t n = 1; n <= frames; ++n) {
        // Fields reset by the battle's start are set after its first frame, the MP every frame.
        if (n == 2) {
            e2e::applySets(boosts(s));
            e2e::jumpToWave(e, kFirstWave);
        }
        if (n > 2) e2e::applySets({"skillTime=100000"});
        finishLingeringBoss(e, boss, bossSince);
        const bool measured = n > measureFrom;
        Clock::time_point t0 = Clock::now();
        e.step();
        if (canvas && measured) canvas->paint(renderer->buildFrame(e));
        double dt = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (measured) {
            ms.push_back(dt);
            wall += dt / 1000.0;
        }
        f.mostLive = std::max(f.mostLive, e.liveObjectCount());
    }
    Figures out = summarise(ms, static_cast<double>(ms.size()) * o.dt, wall);
    out.mostLive = f.mostLive;
    out.lastWave = game::G_V_C::waveCount;
    if (!log.errors.empty()) std::fprintf(stderr, "  %zu error lines, the first: %s\n", log.errors.size(), log.errors[0].c_str());
    return out;
}

void print(const char* what, const Scene& s, const Figures& f) {
    std::printf("%-22s %-10s p50 %6.3f ms  p99 %6.3f ms  max %7.3f ms  %8.2f sim s / wall s  live <= %zu  wave %d\n", s.name,
                what, f.p50, f.p99, f.max, f.simPerWall, f.mostLive, f.lastWave);
}

uint64_t argument(int argc, char** argv, const char* name, uint64_t fallback) {
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return std::strtoull(argv[k + 1], nullptr, 10);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const uint64_t frames = argument(argc, argv, "--frames", 60 * 60 * 2);
    const uint64_t drawn = argument(argc, argv, "--drawn", 300);
    const uint64_t seed = argument(argc, argv, "--seed", 9);
    std::printf("battle from wave %d at difficulty 3: %llu frames simulated; %llu drawn at 540 x 960 after %llu, seed %llu\n",
                kFirstWave, static_cast<unsigned long long>(frames), static_cast<unsigned long long>(drawn),
                static_cast<unsigned long long>(kDrawnFrom), static_cast<unsigned long long>(seed));
    for (const Scene& s : kScenes) print("simulation", s, play(s, frames, std::min(kWarmUp, frames / 4), seed, nullptr, nullptr));
    auto fonts = std::make_shared<eng::FontLibrary>();
    if (!fonts->available()) std::printf("(no font: texts are not drawn: %s)\n", fonts->problem().c_str());
    eng::SoftwareCanvas canvas(540, 960, fonts);
    if (!canvas.ok()) {
        std::fprintf(stderr, "bench_battle: %s\n", canvas.error().c_str());
        return 1;
    }
    for (const Scene& s : kScenes) print("full frame", s, play(s, kDrawnFrom + drawn, kDrawnFrom, seed, &canvas, fonts));
    std::printf("targets: simulation p99 < 2 ms, full frame p99 < 8 ms\n");
    return 0;
}
