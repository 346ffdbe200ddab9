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
    // A wheel turn, added up with the others until the next frame begins.
    void injectScroll(Vec2 notches);
    // Replaces any script not yet played.
    void setScript(std::vector<ScriptedPointerEvent> events);
    // Scripted events not yet applied.
    size_t scriptRemaining() const { return script_.size() - scriptNext_; }

    // The pointer as the game sees it.
    const PointerState& pointer() const { return view_; }
    // The pointer itself, also while it is captured.
    const PointerState& rawPointer() const { return state_; }

    // A modal layer above the game (the rewarded video) takes the pointer: while it is captured
    // the game sees it idle (a finger that was down is released in the first captured frame),
    // and a press that outlasts the capture stays with the layer until it goes up. Takes effect
    // in the current frame.
    void setCaptured(bool captured);
    bool captured() const { return captured_; }

    void beginFrame(Engine& engine) override;

private:
    void apply(const PointerEvent& e);
    void updateView();

    PointerState state_;
    PointerState view_;
    bool viewHeldBefore_ = false;  // the game's view at the end of the last frame
    bool captured_ = false;
    bool holdBlocked_ = false;     // the press under way belongs to the layer that captured it
    std::vector<PointerEvent> injected_;
    Vec2 scrolled_;
    std::vector<ScriptedPointerEvent> script_;
    size_t scriptNext_ = 0;
};

// The pointer of the current engine; an idle pointer when it has no Input module.
const PointerState& pointer();

}  // namespace eng
