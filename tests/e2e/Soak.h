#pragma once
// Long headless battles with scripted input, watched for error lines and for objects that pile up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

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
    uint64_t frames = 0;      // frames played
    std::string endScene;     // the scene at the end
};

// The finger goes down after the fly-in, sweeps the lower screen in a slow figure of eight and
// double-taps a bomb every ten seconds, for `frames` frames.
std::vector<eng::ScriptedPointerEvent> sweepingFinger(uint64_t frames);

SoakReport soak(const SoakConfig& config);

}  // namespace e2e
