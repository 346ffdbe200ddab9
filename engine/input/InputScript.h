#pragma once
// Scripted pointer input for the headless runner: one event a line,
//     FRAME down|move|up X Y
// FRAME is the engine's frame number (the first frame is 1), X and Y are screen pixels of the
// virtual screen (top-left origin, y down). Blank lines and lines starting with '#' are skipped.
// Frames never go back; a down needs the pointer up and an up needs it down; positions lie on
// the screen. The parser is strict: the first bad line stops it with its number and the fault.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Pointer.h"

namespace eng {

struct ScriptedPointerEvent {
    uint64_t frame = 1;
    PointerEvent event;
    constexpr bool operator==(const ScriptedPointerEvent&) const = default;
};

struct InputScriptError {
    int line = 0;            // 1-based
    std::string message;     // what was wrong, e.g. "expected down, move or up, found 'press'"
};

struct InputScriptResult {
    std::vector<ScriptedPointerEvent> events;  // empty when there is an error
    std::optional<InputScriptError> error;
    bool ok() const { return !error.has_value(); }
};

// screenSize bounds the positions: 0 <= X <= width, 0 <= Y <= height.
InputScriptResult parseInputScript(std::string_view text, Vec2 screenSize);

}  // namespace eng
