#pragma once
// The pointer's state for the frame. The window backend injects the events it receives and the
// headless runner a parsed script; either way the events are applied in the first step of the
// frame, before anything reads the pointer, and the state then holds for the whole frame.
// Scripted events of frame F are applied at the start of frame F (an event whose frame has
// already passed when the script is set is applied at the next frame). Injected events are
// applied at the start of the next frame, after that frame's scripted ones.
// Several events in one frame are applied in order: a down and an up in the same frame give
// pressed and released, and held false. A down while held, or an up while up, only moves the
// pointer (the window may repeat them).
#include <cstddef>
#include <vector>

#include "engine/core/Module.h"
#include "engine/input/InputScript.h"
#include "engine/input/Pointer.h"

namespace eng {

class Input : public Module {
public:
    // The input of Engine::current(), or null when it has none.
    static Input* current();

    // Main thread only (the window backend calls it from its own first-step hook).
    void inject(PointerEvent e);
    // Replaces any script not yet played.
    void setScript(std::vector<ScriptedPointerEvent> events);
    // Scripted events not yet applied.
    size_t scriptRemaining() const { return script_.size() - scriptNext_; }

    const PointerState& pointer() const { return state_; }

    void beginFrame(Engine& engine) override;

private:
    void apply(const PointerEvent& e);

    PointerState state_;
    std::vector<PointerEvent> injected_;
    std::vector<ScriptedPointerEvent> script_;
    size_t scriptNext_ = 0;
};

// The pointer of the current engine; an idle pointer when it has no Input module.
const PointerState& pointer();

}  // namespace eng
