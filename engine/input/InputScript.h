#pragma once
// Scripted input for the headless runner, one line a thing to do:
//     FRAME down|move|up X Y       the pointer, at the start of frame FRAME
//     FRAME tap PATH [FX FY]       a press on a UI object, found by its path of names, after FRAME
//     FRAME set FIELD=VALUE        an assignment, after FRAME
//     FRAME pause | FRAME resume   the application's pause notice, after FRAME
// FRAME is the engine's frame number (the first frame is 1), X and Y are screen pixels of the
// virtual screen (top-left origin, y down). Blank lines and lines starting with '#' are skipped.
// Frames never go back; a down needs the pointer up and an up needs it down; positions lie on
// the screen. The parser is strict: the first bad line stops it with its number and the fault.
//
// The pointer lines become events that the Input module plays. The others are commands that
// the runner carries out between frames, since what they mean (where a UI object is laid out,
// which fields there are) is known only once the game runs. A tap's PATH may hold blanks
// ("Pause panel/Continue"); FX and FY are fractions of the object's rectangle from its top-left
// corner, 0.5 0.5 (the middle) when left out, each from 0 to 1.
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

struct ScriptedCommand {
    enum class Verb : unsigned char { Tap, Set, Pause, Resume };
    uint64_t frame = 1;  // carried out after this frame
    Verb verb = Verb::Tap;
    std::string text;  // tap: the path of names; set: "FIELD=VALUE"
    Vec2 fraction{0.5f, 0.5f};  // tap: the point in the rectangle, from its top-left corner
    bool operator==(const ScriptedCommand&) const = default;
};

struct InputScriptError {
    int line = 0;            // 1-based
    std::string message;     // what was wrong, e.g. "expected down, move or up, found 'press'"
};

struct InputScriptResult {
    std::vector<ScriptedPointerEvent> events;  // empty when there is an error
    std::vector<ScriptedCommand> commands;      // in the order of their lines; empty on error
    std::optional<InputScriptError> error;
    bool ok() const { return !error.has_value(); }
};

// screenSize bounds the positions: 0 <= X <= width, 0 <= Y <= height.
InputScriptResult parseInputScript(std::string_view text, Vec2 screenSize);

}  // namespace eng
