/*
 * Turns the command line into an Options value by way of one constexpr table, whose rows hold an
 * option's name, help, error text, scope and the function that reads its value. parseOptions walks
 * the arguments, finds the row with findOption and lets its apply write into a local Options; the
 * small readers at the top check the values and answer false for what they refuse. Rules that span
 * several options wait for checkScope, after the last argument. The help text is built from the
 * same rows, so a new row reaches the parser and the help together.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/state/SceneNames.h"

namespace app {

namespace {

// Takes the text only when from_chars uses it up to its end: "12" reads, while "12x", an empty
// string, a leading space or plus sign, a number too large for T, or a minus sign with an unsigned
// T fails.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// The messages of --window and --screen spell these limits out; a change here changes them too.
static_assert(kMinWindowWidth == 300 && kMinWindowHeight == 540 && kMaxWindowSide == 8192,
              "the size messages name 300x540 and 8192");

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. w and h may already be overwritten when this returns false; parseOptions
// then hands out no Options at all.
bool parseWindow(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w >= kMinWindowWidth &&
           h >= kMinWindowHeight && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

bool parsePrint(const std::string& list, PrintSections& out) {
    size_t start = 0;
    // With <= the empty name after a trailing comma is still looked at and refused: for "ui," the
    // second round starts at 3, the list's length. For "ui,ads" start goes 0, 3, 7 and the loop
    // ends.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        const std::string name = list.substr(start, comma - start);
        if (name == "settings") out.settings = true;
        else if (name == "ui") out.ui = true;
        else if (name == "ads") out.ads = true;
        else if (name == "platform") out.platform = true;
        else return false;
        start = comma + 1;
    }
    return true;
}

bool text(std::string& out, const std::string& v) {
    out = v;
    return !v.empty();
}

// Asks just for an = somewhere; field and value are judged later, when the settings store and the
// global state take them. Repeated options add up in the order given.
bool assignment(std::vector<std::string>& out, const std::string& v) {
    if (v.find('=') == std::string::npos) return false;
    out.push_back(v);
    return true;
}

bool frameTime(Options& o, const std::string& v) {
    // The range also turns away the "inf" and "nan" that from_chars reads as doubles.
    return parseNumber(v, o.dt) && o.dt > 0.0 && std::isfinite(o.dt) && o.dt <= 1.0;
}

bool localTime(Options& o, const std::string& v) { return bool(o.now = eng::parseDateTime(v)); }

bool printList(Options& o, const std::string& v) {
    // --print alone is enough to have the state printed. Given twice, its sections add up, since
    // parsePrint sets flags and clears none.
    o.printState = true;
    return parsePrint(v, o.print);
}

// Every option of the runner, in the order --help lists them. The parser, the help text and the
// README's option list (checked by a test) all read this table.
constexpr OptionRow kOptions[] = {
    {.name = "--headless", .help = "no window, sound device or font; a fixed frame time", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string&) { return o.headless = true; }},
    {.name = "--frames", .value = "N", .help = "frames to play, then stop", .error = "a whole number of frames",
     .apply = [](Options& o, const std::string& v) { return parseNumber(v, o.frames); }},
    {.name = "--input", .value = "FILE", .help = "play an input script", .error = "a file",
     .apply = [](Options& o, const std::string& v) { return text(o.inputFile, v); }},
    {.name = "--print-state", .help = "print the state as one JSON object at the end",
     .apply = [](Options& o, const std::string&) { return o.printState = true; }},
    {.name = "--print", .value = "settings,ui,ads,platform", .help = "print the state with these sections",
     .error = "a comma list of settings, ui, ads and platform", .apply = &printList},
    {.name = "--screen", .value = "WxH", .help = "the headless output in pixels, 1080x1920 by default",
     .error = "WIDTHxHEIGHT, at least 300x540 and at most 8192 a side, e.g. 1080x1920",
     .apply = [](Options& o, const std::string& v) { return parseWindow(v, o.screenWidth, o.screenHeight); }},
    {.name = "--screenshot", .value = "FILE", .help = "write the last frame as a PNG", .error = "a file",
     .apply = [](Options& o, const std::string& v) { return text(o.screenshot, v); }},
    {.name = "--seed", .value = "S", .help = "the random source's seed, 1 by default", .error = "a whole number",
     .scope = OptionScope::Both, .apply = [](Options& o, const std::string& v) { return parseNumber(v, o.seed); }},
    {.name = "--dt", .value = "SECONDS", .help = "the headless runner's fixed frame time, 1/60 by default",
     .error = "a frame time in seconds above 0 and at most 1", .scope = OptionScope::Both, .apply = &frameTime},
    {.name = "--scene", .value = "NAME", .help = "start on another scene than the title", .error = "a scene name",
     .scope = OptionScope::Both, .choices = game::scene::kAll,
     .apply = [](Options& o, const std::string& v) { return text(o.scene, v); }},
    {.name = "--set", .value = "FIELD=VALUE", .help = "assign a field of the global state before the first frame",
     .error = "FIELD=VALUE", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string& v) { return assignment(o.sets, v); }},
    {.name = "--setting", .value = "KEY=VALUE", .help = "store a settings key before the first scene",
     .error = "KEY=VALUE", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string& v) { return assignment(o.settings, v); }},
    {.name = "--now", .value = "\"YYYY-MM-DD HH:MM:SS\"", .help = "the local clock's moment at frame 0",
     .error = "a local time \"YYYY-MM-DD HH:MM:SS\"", .scope = OptionScope::Both, .apply = &localTime},
    {.name = "--ads", .value = "SCRIPT", .help = "script the local rewarded-video service",
     .error = "a comma list, e.g. load=0,loads=fail", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string& v) { return (o.ads = v), true; }},  // empty: the defaults
    {.name = "--lang", .value = "NAME", .help = "another system language (a locale or a language name)",
     .error = "a language name", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string& v) { return text(o.lang, v); }},
    {.name = "--window", .value = "WxH", .help = "the window's size, 540x960 by default",
     .error = "WIDTHxHEIGHT, at least 300x540 and at most 8192 a side, e.g. 540x960", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string& v) { return parseWindow(v, o.windowWidth, o.windowHeight); }},
    {.name = "--data-dir", .value = "DIR", .help = "another folder for the settings and the log", .error = "a folder",
     .scope = OptionScope::Both, .apply = [](Options& o, const std::string& v) { return text(o.dataDir, v); }},
    {.name = "--verbose", .help = "the developer's log lines on stderr too", .scope = OptionScope::Both,
     .apply = [](Options& o, const std::string&) { return o.verbose = true; }},
    {.name = "--help", .help = "this text (also -h)", .scope = OptionScope::Both},
};

// Names match whole, so neither a shortened name nor "--frames=5" is found. The pointer leads into
// the static table and stays valid.
const OptionRow* findOption(const std::string& name) {
    if (name == "-h") return findOption("--help");
    for (const OptionRow& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

// What no single option can say: the headless runner needs its frame count, and the window takes
// none of the headless runner's own options.
std::string checkScope(const Options& o, bool anyHeadlessOnly, bool framesGiven) {
    // Goes by the option having been given, not by its value: --frames 0 passes and plays no
    // frame.
    if (o.headless && !framesGiven) return "--headless needs --frames N";
    if (o.headless || !anyHeadlessOnly) return {};
    std::vector<std::string> names;
    // Names all the headless-only options of the table, not just those given, so the message reads
    // "--frames, --input, --print-state, --print, --screen and --screenshot need --headless".
    for (const OptionRow& row : kOptions)
        if (row.scope == OptionScope::Headless) names.push_back(row.name);
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out + " need --headless";
}

}  // namespace

std::span<const OptionRow> optionTable() { return kOptions; }

std::string optionSynopsis(const OptionRow& row) {
    return std::string(row.name) + (row.value ? std::string(" ") + row.value : "");
}

std::string optionHelp(const OptionRow& row) {
    std::string out = row.help;
    for (size_t i = 0; i < row.choices.size(); ++i) out += (i == 0 ? ": " : ", ") + std::string(row.choices[i]);
    return out + (row.scope == OptionScope::Headless ? " (headless only)" : "");
}

std::string usage() {
    std::string out =
        "usage: corvane [OPTION ...]                       the game in a window\n"
        "       corvane --headless --frames N [OPTION ...]   the same game headless\n"
        "options:\n";
    for (const OptionRow& row : kOptions) {
        std::string left = "  " + optionSynopsis(row);
        // Pads the left column to 40 characters, or to two past its end when it is longer, so
        // resize never cuts a name and the help never touches it.
        left.resize(std::max<size_t>(left.size() + 2, 40), ' ');
        out += left + optionHelp(row) + "\n";
    }
    return out;
}

// On an error the result's options stay empty, which is how callers tell failure. A scalar option
// given twice keeps its last value.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options o;
    bool anyHeadlessOnly = false, framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionRow* row = findOption(args[i]);
        if (!row) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        if (!row->apply) {  // --help: nothing after it matters
            result.help = true;
            // runMain tests options before help, so they are filled here too; left empty, --help
            // would come out as an error. Returning now also skips checkScope, so "--headless
            // --help" needs no --frames.
            result.options = o;
            return result;
        }
        const bool hasValue = row->value && i + 1 < args.size();
        // A missing value stops the test before apply is called, and ++i steps over a value so
        // that it is not taken for an option. Switches get an empty string.
        if ((row->value && !hasValue) || !row->apply(o, hasValue ? args[++i] : std::string())) {
            result.error = std::string(row->name) + " needs " + row->error;
            return result;
        }
        anyHeadlessOnly = anyHeadlessOnly || row->scope == OptionScope::Headless;
        framesGiven = framesGiven || std::string_view(row->name) == "--frames";
    }
    // Checked only after the loop because the order of options is free: "--frames 10 --headless"
    // must pass although --frames comes first.
    result.error = checkScope(o, anyHeadlessOnly, framesGiven);
    if (result.error.empty()) result.options = o;
    return result;
}

}  // namespace app
