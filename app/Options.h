#pragma once
// Command-line options of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    uint64_t frames = 0;
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string scene;  // empty: the first scene
    std::vector<std::string> sets;
    std::string inputFile;
    bool printState = false;
    std::string screenshot;
    std::string lang;
    int windowWidth = 540;
    int windowHeight = 960;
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
