#pragma once
// Command-line options of the game.
#include <cstdint>
#include <optional>
#include <span>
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

// The smallest window (and headless screen) the game takes, in pixels: the screens' layout is
// checked down to it, and below it texts at their smallest sizes no longer fit their boxes.
// Either side takes up to kMaxWindowSide.
inline constexpr int kMinWindowWidth = 300;
inline constexpr int kMinWindowHeight = 540;
inline constexpr int kMaxWindowSide = 8192;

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
    std::string dataDir;  // empty: $XDG_DATA_HOME/corvane or ~/.local/share/corvane
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // set when options is empty
    bool help = false;
};

// Where an option is taken: by the headless runner only, or also by the window.
enum class OptionScope { Headless, Both };

// One option of the command line. Its value, when it takes one, is the next argument whatever it
// looks like; a value that does not read makes the error "NAME needs ERROR".
struct OptionRow {
    const char* name;
    const char* value = nullptr;  // what follows it, as the help shows it; null for a switch
    const char* help = "";
    const char* error = "";
    OptionScope scope = OptionScope::Headless;
    std::span<const char* const> choices = {};  // the values it takes, when they are a short list
    // Reads the value into the options; false when it does not read. Null for --help.
    bool (*apply)(Options& options, const std::string& value) = nullptr;
};

std::span<const OptionRow> optionTable();
// "--frames N": the option with what follows it.
std::string optionSynopsis(const OptionRow& row);
// Its line of help, with the values it takes and "(headless only)" where that applies.
std::string optionHelp(const OptionRow& row);
// Fails on the first option that is unknown or whose value does not read, then on options that do
// not go together; --help (or -h) ends the parse at once.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
