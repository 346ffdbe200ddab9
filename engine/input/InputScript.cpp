/*
 * Parses an input script line by line into pointer events and runner commands. Each line is split
 * into words, and its second word picks the pointer or the command parser. One Cursor runs through
 * both, so frame order holds across the two kinds of line. The helpers return a fault text or
 * nothing, and the first fault empties both lists and ends the parse.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct EventName {
    std::string_view word;
    PointerEvent::Type type;
};
constexpr EventName kEventNames[] = {
    {"down", PointerEvent::Type::Down},
    {"move", PointerEvent::Type::Move},
    {"up", PointerEvent::Type::Up},
};

// Counting '\r' as blank lets scripts with CRLF line ends parse the same.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into the line, so they are valid only as long as the script text is.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <class T>
bool parseNumber(std::string_view w, T& out) {
    // The whole word has to be used up: "12x" parses as 12 but stops before the x, so it is
    // refused.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// The state a line is checked against: frames never go back, downs and ups alternate.
struct Cursor {
    uint64_t frame = 1;
    bool held = false;
};

const EventName* pointerVerb(std::string_view word) {
    for (const auto& n : kEventNames)
        if (n.word == word) return &n;
    return nullptr;
}

std::optional<std::string> parseFrame(std::string_view word, const Cursor& cur, uint64_t& frame) {
    if (!parseNumber(word, frame) || frame < 1) return str("frame '", word, "' is not a whole number of at least 1");
    // An equal frame passes, so several lines may share one: after frame 5, another 5 is fine and
    // 4 is a fault.
    if (frame < cur.frame) return str("frame ", frame, " comes after frame ", cur.frame);
    return std::nullopt;
}

std::optional<std::string> parsePointerLine(const std::vector<std::string_view>& w, Vec2 screen, Cursor& cur,
                                            ScriptedPointerEvent& out) {
    if (w.size() != 4) return str("expected 'FRAME down|move|up X Y', found ", w.size(), " words");
    uint64_t frame = 0;
    if (auto fault = parseFrame(w[0], cur, frame)) return fault;
    // Not null here: the caller sends lines of two or more words on only when the second is a
    // pointer verb, and shorter ones fail the word count above.
    const EventName* name = pointerVerb(w[1]);
    float x = 0.0f, y = 0.0f;
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (!parseNumber(w[2], x) || !std::isfinite(x)) return str("X '", w[2], "' is not a number");
    if (!parseNumber(w[3], y) || !std::isfinite(y)) return str("Y '", w[3], "' is not a number");
    if (x < 0.0f || x > screen.x || y < 0.0f || y > screen.y)
        return str("position (", w[2], ", ", w[3], ") is off the ", screen.x, "x", screen.y, " screen");
    if (name->type == PointerEvent::Type::Down && cur.held) return std::string("down while the pointer is already down");
    if (name->type == PointerEvent::Type::Up && !cur.held) return std::string("up while the pointer is not down");
    // The cursor changes only after every check has passed; a move leaves held as it was.
    if (name->type != PointerEvent::Type::Move) cur.held = name->type == PointerEvent::Type::Down;
    cur.frame = frame;
    out = {frame, {name->type, {x, y}}};
    return std::nullopt;
}

bool isFraction(std::string_view w, float& out) { return parseNumber(w, out) && out >= 0.0f && out <= 1.0f; }

// "tap PATH [FX FY]": the last two words are the fractions when both are numbers and a path is
// left before them.
std::optional<std::string> parseTap(const std::vector<std::string_view>& w, ScriptedCommand& out) {
    size_t end = w.size();
    float fx = 0.0f, fy = 0.0f;
    // Five words are the least that hold a frame, a verb, a path and two fractions. "9 tap Level
    // 3" has four, so its path is "Level 3"; "9 tap Level 3 4" has five, so 3 and 4 are read as
    // fractions and refused as out of range.
    if (end >= 5 && parseNumber(w[end - 2], fx) && parseNumber(w[end - 1], fy)) {
        if (!isFraction(w[end - 2], fx) || !isFraction(w[end - 1], fy))
            return str("tap fractions '", w[end - 2], " ", w[end - 1], "' are not both between 0 and 1");
        out.fraction = {fx, fy};
        end -= 2;
    }
    if (end < 3) return std::string("expected 'FRAME tap PATH [FX FY]', found no path");
    for (size_t k = 2; k < end; ++k) {
        // Words are joined by a single space, so a run of blanks in the script matches a name with
        // one blank only.
        if (k > 2) out.text += ' ';
        out.text += w[k];
    }
    return std::nullopt;
}

std::optional<std::string> parseCommandLine(const std::vector<std::string_view>& w, Cursor& cur, ScriptedCommand& out) {
    uint64_t frame = 0;
    if (auto fault = parseFrame(w[0], cur, frame)) return fault;
    out.frame = frame;
    const std::string_view verb = w[1];
    // The verb needs no setting here, as Tap is the default of ScriptedCommand.
    if (verb == "tap") {
        if (auto fault = parseTap(w, out)) return fault;
    } else if (verb == "set") {
        // The field may not be empty but the value may: "speed=" passes, "=3" does not. Blanks
        // around '=' or in the value make more words and fail the count.
        if (w.size() != 3 || w[2].find('=') == std::string_view::npos || w[2].front() == '=')
            return std::string("expected 'FRAME set FIELD=VALUE'");
        out.verb = ScriptedCommand::Verb::Set;
        out.text = std::string(w[2]);
    } else {
        if (w.size() != 2) return str("expected 'FRAME ", verb, "', found ", w.size(), " words");
        // The caller lets only the four command verbs through, so what is not "pause" here is
        // "resume".
        out.verb = verb == "pause" ? ScriptedCommand::Verb::Pause : ScriptedCommand::Verb::Resume;
    }
    cur.frame = frame;
    return std::nullopt;
}

bool isCommandVerb(std::string_view w) { return w == "tap" || w == "set" || w == "pause" || w == "resume"; }

}  // namespace

InputScriptResult parseInputScript(std::string_view text, Vec2 screenSize) {
    InputScriptResult result;
    Cursor cur;
    int lineNo = 0;
    size_t pos = 0;
    // With <=, text that ends in a newline gives one last empty line, which is skipped; without a
    // final newline, pos becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        auto words = splitWords(line);
        if (words.empty() || words[0].front() == '#') continue;
        std::optional<std::string> fault;
        if (words.size() >= 2 && isCommandVerb(words[1])) {
            ScriptedCommand cmd;
            fault = parseCommandLine(words, cur, cmd);
            if (!fault) result.commands.push_back(std::move(cmd));
        } else if (words.size() >= 2 && !pointerVerb(words[1])) {
            fault = str("expected down, move, up, tap, set, pause or resume, found '", words[1], "'");
        } else {
            // A line of one word also lands here and gets the word count fault.
            ScriptedPointerEvent ev;
            fault = parsePointerLine(words, screenSize, cur, ev);
            if (!fault) result.events.push_back(ev);
        }
        if (fault) {
            result.events.clear();
            result.commands.clear();
            result.error = InputScriptError{lineNo, std::move(*fault)};
            return result;
        }
    }
    return result;
}

}  // namespace eng
