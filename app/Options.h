#pragma once
// Command-line options of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace app {

// The sections that --print adds to the printed state, beside the state itself.
struct PrintSections {
    bool settings = false;
    bool ui = false;
    bool ads = false;
    bool platform = false;
};

struct Options {
    bool headless = false;
    bool verbose = false;  // the developer's info lines on stderr too, not only in the log file
    uint64_t frames = 0;
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string scene;  // empty: the first scene
    std::vector<std::string> sets;
    std::vector<std::string> settings;  // --setting KEY=VALUE, stored before the first scene
    std::string inputFile;
    bool printState = false;
    PrintSections print;
    std::optional<eng::DateTime> now;  // the local clock's moment at frame 0
    int screenWidth = 0;   // headless screen in pixels; 0: the virtual 1080 x 1920
    int screenHeight = 0;
    std::string screenshot;
    std::string lang;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string ads;      // the local rewarded-video service's script (see engine/ads/AdScript.h)
    std::string dataDir;  // empty: $XDG_DATA_HOME/brakmoor or ~/.local/share/brakmoor
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // set when options is empty
    bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
