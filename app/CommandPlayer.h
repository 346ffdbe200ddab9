#pragma once
// Carries out the input script's commands between frames, for the runner's --input and for the
// replays alike:
// - tap PATH [FX FY] after frame F: a press at that point of the UI object's rectangle as it is
//   laid out then, landing at the start of frame F+1, and its release at the start of frame F+3
//   (two frames held, as a quick finger is);
// - set FIELD=VALUE: a global-state assignment, as --set makes before the first frame;
// - pause and resume: the application's pause notice, as the window gives it when it loses and
//   gets back its focus.
// Releases that fall due go first, then the commands of the frame in the order of their lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputScript.h"

namespace eng {
class Engine;
}

namespace app {

class CommandPlayer {
public:
    CommandPlayer() = default;
    explicit CommandPlayer(std::vector<eng::ScriptedCommand> commands) : commands_(std::move(commands)) {}

    // After the engine's frame (its frameCount()): the releases due, then the commands of that
    // frame. False, with the command and its fault in error, when one cannot be carried out.
    bool afterFrame(eng::Engine& engine, std::string& error);

    // The two halves of afterFrame, for callers that slip commands of their own in between.
    void releaseDue(eng::Engine& engine);
    bool runDue(eng::Engine& engine, std::string& error);

    // One command now. False, with the fault in error (an unknown path, field or value).
    bool run(eng::Engine& engine, const eng::ScriptedCommand& command, std::string& error);
    bool tap(eng::Engine& engine, std::string_view path, eng::Vec2 fraction, std::string& error);

private:
    std::vector<eng::ScriptedCommand> commands_;
    size_t next_ = 0;
    std::vector<std::pair<uint64_t, eng::Vec2>> releases_;  // frame after which to release, where
};

}  // namespace app
