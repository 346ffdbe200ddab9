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

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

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
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// The state a line is checked against: frames never go back, downs and ups alternate.
struct Cursor {
    uint64_t frame = 1;
    bool held = false;
};

std::optional<std::string> parseLine(std::string_view line, Vec2 screen, Cursor& cur, ScriptedPointerEvent& out) {
    auto w = splitWords(line);
    if (w.size() != 4) return str("expected 'FRAME down|move|up X Y', found ", w.size(), " words");
    uint64_t frame = 0;
    if (!parseNumber(w[0], frame) || frame < 1) return str("frame '", w[0], "' is not a whole number of at least 1");
    if (frame < cur.frame) return str("frame ", frame, " comes after frame ", cur.frame);
    const EventName* name = nullptr;
    for (const auto& n : kEventNames)
        if (n.word == w[1]) name = &n;
    if (!name) return str("expected down, move or up, found '", w[1], "'");
    float x = 0.0f, y = 0.0f;
    if (!parseNumber(w[2], x) || !std::isfinite(x)) return str("X '", w[2], "' is not a number");
    if (!parseNumber(w[3], y) || !std::isfinite(y)) return str("Y '", w[3], "' is not a number");
    if (x < 0.0f || x > screen.x || y < 0.0f || y > screen.y)
        return str("position (", w[2], ", ", w[3], ") is off the ", screen.x, "x", screen.y, " screen");
    if (name->type == PointerEvent::Type::Down && cur.held) return std::string("down while the pointer is already down");
    if (name->type == PointerEvent::Type::Up && !cur.held) return std::string("up while the pointer is not down");
    if (name->type != PointerEvent::Type::Move) cur.held = name->type == PointerEvent::Type::Down;
    cur.frame = frame;
    out = {frame, {name->type, {x, y}}};
    return std::nullopt;
}
}  // namespace

InputScriptResult parseInputScript(std::string_view text, Vec2 screenSize) {
    InputScriptResult result;
    Cursor cur;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        auto words = splitWords(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptedPointerEvent ev;
        if (auto fault = parseLine(line, screenSize, cur, ev)) {
            result.events.clear();
            result.error = InputScriptError{lineNo, std::move(*fault)};
            return result;
        }
        result.events.push_back(ev);
    }
    return result;
}

}  // namespace eng
