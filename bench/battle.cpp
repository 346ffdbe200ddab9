// The heaviest moments of a battle: waves 95 to 100 at difficulty 3, the ship at power level 5
// with a special weapon running on endless MP and every supply-store boost on, for ship 21 and
// two other ships. Each scene is played headless (the simulation alone: per-frame p50, p99 and
// max, and simulated seconds per wall second), then again drawn through the software renderer at
// 540 x 960 and 1080 x 1920 (the full frame: simulation, frame description and painting).
//
// Then the load series: the first scene again with the wave director's interval cut step by step,
// so that the live objects rise from about 300 to about 1,700; the mean cost of a frame at each
// load, and the growth exponent fitted to them (1 is linear). Last, a whole battle of 100 waves
// at difficulty 3, played as the soak runs play it, in simulated seconds per wall second. And the
// start: a fresh process opening the window (SDL's dummy video driver, so no display is needed)
// up to its first frame presented, on the title and straight on the hangar, seven runs each.
//
//   bench_battle [--frames N] [--drawn N] [--seed S] [--only scenes|load|full|start]
// --frames: simulated frames a scene (default 7200, two minutes); --drawn: frames drawn and
// measured a scene after 25 s of the battle (default 300; half a second is drawn before them,
// unmeasured); --only: one part alone. Build Release for figures that
// mean anything.
// Targets on the development machine: simulation p99 under 2 ms; full frame p99 under 4 ms at
// 540 x 960 and 3 ms at 1080 x 1920; growth exponent at most 1.1 and at most 0.15 ms a frame at
// 1,700 objects; the whole battle at least 1,000 simulated seconds per wall second; the windowed
// start to the hangar's first picture within 150 ms.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "game/enemies/UnitStateProperty.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/Soak.h"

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
// Frames drawn before those measured: the scene was not drawn while it ran up to them, so the
// first frame drawn makes every copy of a picture that the game would have made bit by bit.
constexpr uint64_t kDrawnBefore = 30;
// A boss that the scripted finger has not killed by then is finished off, so the later waves come.
constexpr double kBossLifetime = 20.0;

struct Figures {
    double p50 = 0, p99 = 0, max = 0, mean = 0, simPerWall = 0;
    double meanLive = 0;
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
    f.mean = wall * 1000.0 / static_cast<double>(ms.size());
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

struct Run {
    uint64_t frames = 0;
    uint64_t measureFrom = 0;
    uint64_t seed = 0;
    float spawnInterval = 0.0f;  // the wave director's time between tokens; 0 leaves the game's
    eng::SoftwareCanvas* canvas = nullptr;  // each frame from paintFrom on is also drawn on it
    uint64_t paintFrom = 0;
    int width = 0, height = 0;              // the canvas's size
};

// Plays one scene for `frames` frames and measures those after `measureFrom`.
Figures play(const Scene& s, const Run& run, const std::shared_ptr<eng::FontLibrary>& fonts) {
    app::Options o;
    o.seed = run.seed;
    o.scene = "Brakmoor";
    o.frames = run.frames;
    o.sets = {"Level=3", "characterId=" + std::to_string(s.ship), "equiment1Lv=5"};
    std::string error;
    e2e::LogCapture log;
    std::unique_ptr<app::Game> g = e2e::startHeadless(o, error, run.width, run.height);
    if (!g) {
        std::fprintf(stderr, "bench_battle: %s\n", error.c_str());
        std::exit(2);
    }
    eng::Engine& e = g->engine();
    if (run.canvas) eng::installTextMeasurer(e, fonts);
    e.module<eng::Input>()->setScript(e2e::sweepingFinger(run.frames, eng::Screen::size()));
    eng::Renderer* renderer = e.module<eng::Renderer>();
    std::vector<double> ms;
    double wall = 0, liveSum = 0;
    eng::ObjRef boss;
    double bossSince = 0;
    size_t mostLive = 0;
    for (uint64_t n = 1; n <= run.frames; ++n) {
        // Fields reset by the battle's start are set after its first frame, the MP every frame.
        if (n == 2) {
            e2e::applySets(boosts(s));
            e2e::jumpToWave(e, kFirstWave);
            if (run.spawnInterval > 0.0f) e2e::setSpawnInterval(e, run.spawnInterval);
        }
        if (n > 2) e2e::applySets({"skillTime=100000"});
        finishLingeringBoss(e, boss, bossSince);
        const bool measured = n > run.measureFrom;
        Clock::time_point t0 = Clock::now();
        e.step();
        if (run.canvas && n > run.paintFrom) run.canvas->paint(renderer->buildFrame(e));
        double dt = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const size_t live = e.liveObjectCount();
        if (measured) {
            ms.push_back(dt);
            wall += dt / 1000.0;
            liveSum += static_cast<double>(live);
        }
        mostLive = std::max(mostLive, live);
    }
    Figures out = summarise(ms, static_cast<double>(ms.size()) * o.dt, wall);
    out.mostLive = mostLive;
    out.meanLive = ms.empty() ? 0.0 : liveSum / static_cast<double>(ms.size());
    out.lastWave = game::G_V_C::waveCount;
    if (!log.errors.empty()) std::fprintf(stderr, "  %zu error lines, the first: %s\n", log.errors.size(), log.errors[0].c_str());
    return out;
}

void print(const char* what, const Scene& s, const Figures& f) {
    std::printf("%-22s %-18s p50 %6.3f ms  p99 %6.3f ms  max %7.3f ms  %8.2f sim s / wall s  live <= %zu  wave %d\n",
                s.name, what, f.p50, f.p99, f.max, f.simPerWall, f.mostLive, f.lastWave);
}

void playScenes(uint64_t frames, uint64_t drawn, uint64_t seed) {
    std::printf("battle from wave %d at difficulty 3: %llu frames simulated; %llu drawn after %llu, seed %llu\n",
                kFirstWave, static_cast<unsigned long long>(frames), static_cast<unsigned long long>(drawn),
                static_cast<unsigned long long>(kDrawnFrom), static_cast<unsigned long long>(seed));
    for (const Scene& s : kScenes)
        print("simulation", s, play(s, {.frames = frames, .measureFrom = std::min(kWarmUp, frames / 4), .seed = seed}, nullptr));
    auto fonts = std::make_shared<eng::FontLibrary>();
    if (!fonts->available()) std::printf("(no font: texts are not drawn: %s)\n", fonts->problem().c_str());
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        eng::SoftwareCanvas canvas(w, h, fonts);
        if (!canvas.ok()) {
            std::fprintf(stderr, "bench_battle: %s\n", canvas.error().c_str());
            std::exit(1);
        }
        const std::string what = "full frame " + std::to_string(w) + "x" + std::to_string(h);
        for (const Scene& s : kScenes)
            print(what.c_str(), s,
                  play(s, {.frames = kDrawnFrom + drawn, .measureFrom = kDrawnFrom, .seed = seed, .canvas = &canvas,
                           .paintFrom = kDrawnFrom - kDrawnBefore, .width = w, .height = h},
                       fonts));
    }
}

// The slope of log(ms) over log(live objects), by least squares.
double growthExponent(const std::vector<std::pair<double, double>>& liveAndMs) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto [live, ms] : liveAndMs) {
        if (!(live > 0 && ms > 0)) continue;
        double x = std::log(live), y = std::log(ms);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    double d = n * sxx - sx * sx;
    return d != 0 ? (n * sxy - sx * sy) / d : 0.0;
}

// Shorter intervals between the wave script's tokens keep more enemies, and their bullets, alive.
constexpr float kLoadIntervals[] = {2.0f, 0.5f, 0.2f, 0.1f, 0.05f, 0.03f};

void playLoads(uint64_t frames, uint64_t seed) {
    std::printf("load series: %s from wave %d, %llu frames each, the first %llu not measured\n", kScenes[0].name,
                kFirstWave, static_cast<unsigned long long>(frames), static_cast<unsigned long long>(kDrawnFrom));
    std::vector<std::pair<double, double>> points;
    for (float interval : kLoadIntervals) {
        Figures f = play(kScenes[0], {.frames = frames, .measureFrom = kDrawnFrom, .seed = seed, .spawnInterval = interval}, nullptr);
        std::printf("  token every %5.2f s   live %7.1f (<= %zu)   mean %6.3f ms  p50 %6.3f ms  p99 %6.3f ms\n", interval,
                    f.meanLive, f.mostLive, f.mean, f.p50, f.p99);
        points.emplace_back(f.meanLive, f.mean);
    }
    std::printf("growth exponent of the frame cost over the live objects: %.2f\n", growthExponent(points));
}

// The soak runs' way through the whole battle: the sweeping finger, a token every 0.1 s, a boss
// finished off after 6 s, hit points that no stray bullet exhausts.
void playFullBattle(uint64_t seed) {
    e2e::SoakConfig c;
    c.ship = 0;
    c.seed = seed;
    c.frames = 60 * 60 * 12;
    c.spawnInterval = 0.1f;
    c.bossLifetime = 6.0f;
    c.sets = {"Level=3", "equiment1Lv=5"};
    c.setsAfterStart = {"CharacterHp=1000000", "equiment1Lv=5"};
    Clock::time_point t0 = Clock::now();
    e2e::SoakReport r = e2e::soak(c);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    double simulated = static_cast<double>(r.frames) * c.dt;
    int lastWave = r.waves.empty() ? 0 : r.waves.back().wave;
    std::printf("whole battle at difficulty 3: %llu frames (%.0f s) to wave %d in %.2f s: %.0f sim s / wall s, live <= %zu%s\n",
                static_cast<unsigned long long>(r.frames), simulated, lastWave, wall, wall > 0 ? simulated / wall : 0.0,
                r.maxLive, r.endScene == "End" ? "" : " (did not reach the results)");
}

// In a fresh process: from main() to the first frame of `scene` presented in a window, with what
// a window starts beside its first frames. Milliseconds, or a negative number when it failed.
double firstPictureMs(Clock::time_point started, const std::string& scene) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::SdlWindow window({"bench", 540, 960});
    if (!window.ok()) return -1.0;
    app::Options o;
    o.scene = scene;
    o.dataDir = "/tmp/bench_battle_start";
    std::string error;
    std::unique_ptr<app::Game> game = app::Game::create(o, error);
    if (!game) return -2.0;
    app::StartUpWork work(game->engine());
    window.attach(game->engine());
    game->engine().step();  // the frame's last stage draws and presents it
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// Runs this program again for each start, so that no picture is made before it is timed.
void playStarts(const char* self) {
    constexpr int kRuns = 7;
    for (const char* scene : {"Title", "Main"}) {
        std::vector<double> ms;
        for (int run = 0; run < kRuns; ++run) {
            const std::string command = std::string(self) + " --start-child " + scene + " 2>/dev/null";
            FILE* child = popen(command.c_str(), "r");
            double v = -1.0;
            if (child && std::fscanf(child, "%lf", &v) != 1) v = -1.0;
            if (child) pclose(child);
            if (v >= 0.0) ms.push_back(v);
        }
        std::sort(ms.begin(), ms.end());
        if (ms.empty()) {
            std::printf("windowed start to the first picture of %s: no window could be opened\n", scene);
            continue;
        }
        std::printf("windowed start to the first picture of %-5s: median %6.1f ms  (%.1f-%.1f ms, %zu runs)\n", scene,
                    ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    }
}

uint64_t argument(int argc, char** argv, const char* name, uint64_t fallback) {
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return std::strtoull(argv[k + 1], nullptr, 10);
    return fallback;
}

std::string textArgument(int argc, char** argv, const char* name) {
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return argv[k + 1];
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (const std::string scene = textArgument(argc, argv, "--start-child"); !scene.empty()) {
        std::printf("%.3f\n", firstPictureMs(started, scene));
        std::fflush(stdout);
        std::_Exit(0);  // what the window leaves is not the start's to time
    }
    const uint64_t frames = argument(argc, argv, "--frames", 60 * 60 * 2);
    const uint64_t drawn = argument(argc, argv, "--drawn", 300);
    const uint64_t seed = argument(argc, argv, "--seed", 9);
    const std::string only = textArgument(argc, argv, "--only");
    if (!only.empty() && only != "scenes" && only != "load" && only != "full" && only != "start") {
        std::fprintf(stderr, "bench_battle: --only takes scenes, load, full or start, not '%s'\n", only.c_str());
        return 2;
    }
    if (only.empty() || only == "scenes") playScenes(frames, drawn, seed);
    if (only.empty() || only == "load") playLoads(std::max<uint64_t>(frames / 2, kDrawnFrom + 600), seed);
    if (only.empty() || only == "full") playFullBattle(seed);
    if (only.empty() || only == "start") playStarts(argv[0]);
    std::printf("targets: simulation p99 < 2 ms; full frame p99 < 4 ms at 540x960, < 3 ms at 1080x1920; growth exponent <= 1.1,"
                " <= 0.15 ms a frame at 1,700 live; whole battle >= 1,000 sim s / wall s; start to the hangar's first"
                " picture <= 150 ms\n");
    return 0;
}
