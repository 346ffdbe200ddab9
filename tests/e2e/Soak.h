#pragma once
// Long headless battles with scripted input, watched for error lines and for objects that pile up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace e2e {

struct SoakConfig {
    int ship = 0;
    uint64_t frames = 3600;
    double dt = 1.0 / 60.0;
    uint64_t seed = 1;
    float spawnInterval = 0.5f;       // the wave director's time between tokens; 0 leaves the game's
    float bossLifetime = 0.0f;        // a boss still alive after this many seconds is finished off; 0 never
    std::vector<std::string> sets;    // applied before the scene is built
    std::vector<std::string> setsAfterStart;  // applied after the first frame (the battle's start resets the run)
    bool stopAtSceneChange = true;    // the hundredth wave leads out of the battle
};

// Nothing the battle makes (shots, effects, pick-ups, bombs) stays this long; the scene's own
// objects, the ship and live enemies with what they carry are left out.
constexpr double kLingerSeconds = 40.0;

struct WaveStart {
    int wave = 0;
    uint64_t frame = 0;
    size_t live = 0;  // live objects in the frame the wave began
};

struct SoakReport {
    std::string failure;  // the game did not start
    bool hasWaveDirector = false;
    std::vector<std::string> errorLines;
    std::vector<WaveStart> waves;
    size_t maxLive = 0;
    // Objects made during the battle that were alive at two looks kLingerSeconds apart: the most
    // seen at once, and the names of a few of them.
    size_t mostLingering = 0;
    std::string lingeringNames;
    uint64_t frames = 0;      // frames played
    std::string endScene;     // the scene at the end
};

SoakReport soak(const SoakConfig& config);

}  // namespace e2e
