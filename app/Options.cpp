/*
 * Turns the argument list into Options in one pass from left to right, stopping at the first
 * fault. An option with a value takes the next argument through a lambda that moves the loop index
 * on, and small parsers check numbers, sizes and section names. Rules that tie options together
 * wait until the pass is over, so the order of the arguments does not matter to them. The values
 * gather in a local Options that reaches the result only on success or for help, which is how a
 * caller tells failure.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// The whole text must be the number: "12x" stops before the end and fails, as do empty text, a
// leading space or plus sign, and a value too large for T. A minus sign fails for the unsigned
// types. After "12x" out already holds 12, so callers must drop it on false.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool parseWindow(const std::string& s, int& w, int& h) {
    // Splits at the first x: "1080x1920" gives 1080 and 1920, while in "10x20x30" the second part
    // "20x30" is refused as a number.
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w >= 100 && h >= 100 && w <= 8192 &&
           h <= 8192;
}

bool parsePrint(const std::string& list, PrintSections& out) {
    size_t start = 0;
    // With <= an empty list or a trailing comma still yields one empty name, which is refused. For
    // "ui," start reaches 3, the size, and the name there is empty; for "ui" it also reaches 3,
    // past the size of 2, and the loop ends.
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

}  // namespace

const char* usage() {
    return "usage: brakmoor [--verbose] [--window WxH] [--lang NAME] [--data-dir DIR] [--setting KEY=VALUE ...]\n"
           "                [--now \"YYYY-MM-DD HH:MM:SS\"] [--ads SCRIPT]\n"
           "       brakmoor --headless --frames N [--seed S] [--dt SECONDS] [--scene NAME] [--screen WxH]\n"
           "                [--set FIELD=VALUE ...] [--setting KEY=VALUE ...] [--input FILE] [--ads SCRIPT]\n"
           "                [--now \"YYYY-MM-DD HH:MM:SS\"] [--print-state] [--print settings,ui,ads,platform]\n"
           "                [--screenshot FILE] [--verbose]\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options o;
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with a dash, and fails when
        // there is none. Raising i here keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help ends the pass with options filled in, so it does not count as an error and skips
        // the checks below; a fault earlier in the list is still reported first.
        if (a == "--help" || a == "-h") {
            result.help = true;
            result.options = o;
            return result;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--print-state") {
            o.printState = true;
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber(v, o.frames)) {
                result.error = "--frames needs a whole number of frames";
                return result;
            }
            // A separate flag, since --frames 0 is valid and equals the default.
            framesGiven = true;
        } else if (a == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) {
                result.error = "--seed needs a whole number";
                return result;
            }
        } else if (a == "--dt") {
            // from_chars also reads "nan" and "inf". Writing !(dt > 0.0) refuses NaN, which a test
            // for dt <= 0.0 would let through.
            if (!value(v) || !parseNumber(v, o.dt) || !(o.dt > 0.0) || !std::isfinite(o.dt) || o.dt > 1.0) {
                result.error = "--dt needs a frame time in seconds above 0 and at most 1";
                return result;
            }
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) {
                result.error = "--scene needs a scene name";
                return result;
            }
        } else if (a == "--set") {
            // Only the equals sign is checked here; the field and its value are judged when the
            // assignment is applied. Repeated options add up in the order given.
            if (!value(v) || v.find('=') == std::string::npos) {
                result.error = "--set needs FIELD=VALUE";
                return result;
            }
            o.sets.push_back(v);
        } else if (a == "--setting") {
            if (!value(v) || v.find('=') == std::string::npos) {
                result.error = "--setting needs KEY=VALUE";
                return result;
            }
            o.settings.push_back(v);
        } else if (a == "--print") {
            if (!value(v) || !parsePrint(v, o.print)) {
                result.error = "--print needs a comma list of settings, ui, ads and platform";
                return result;
            }
            // Asking for a section also asks for the state it is printed in.
            o.printState = true;
        } else if (a == "--now") {
            // The assignment sits inside the test: an empty optional means that the text did not
            // parse.
            if (!value(v) || !(o.now = eng::parseDateTime(v))) {
                result.error = "--now needs a local time \"YYYY-MM-DD HH:MM:SS\"";
                return result;
            }
        } else if (a == "--screen") {
            if (!value(v) || !parseWindow(v, o.screenWidth, o.screenHeight)) {
                result.error = "--screen needs WIDTHxHEIGHT, each from 100 to 8192, e.g. 1080x1920";
                return result;
            }
        } else if (a == "--input") {
            if (!value(o.inputFile) || o.inputFile.empty()) {
                result.error = "--input needs a file";
                return result;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) {
                result.error = "--screenshot needs a file";
                return result;
            }
        } else if (a == "--lang") {
            if (!value(o.lang) || o.lang.empty()) {
                result.error = "--lang needs a language name";
                return result;
            }
        } else if (a == "--ads") {
            // Unlike the names and files above, an empty value is accepted here.
            if (!value(o.ads)) {
                result.error = "--ads needs a comma list, e.g. load=0,loads=fail";
                return result;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
        } else if (a == "--window") {
            if (!value(v) || !parseWindow(v, o.windowWidth, o.windowHeight)) {
                result.error = "--window needs WIDTHxHEIGHT, each from 100 to 8192, e.g. 540x960";
                return result;
            }
        } else {
            result.error = "unknown option '" + a + "'";
            return result;
        }
    }
    if (o.headless && !framesGiven) {
        result.error = "--headless needs --frames N";
        return result;
    }
    // The width alone shows that --screen was given, since parseWindow accepts nothing below 100
    // and the default is 0.
    if (!o.headless && (framesGiven || o.printState || !o.inputFile.empty() || !o.screenshot.empty() ||
                        o.screenWidth > 0)) {
        result.error = "--frames, --input, --print-state, --print, --screen and --screenshot need --headless";
        return result;
    }
    result.options = o;
    return result;
}

}  // namespace app
