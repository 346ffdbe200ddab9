/*
 * Gathers scripted and injected pointer events and turns them into one state per frame.
 * beginFrame() applies them to state_, the raw pointer, and updateView() then derives view_, which
 * the game reads and which capture can mask.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Engine.h"

namespace eng {

Input* Input::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Input>() : nullptr;
}

void Input::inject(PointerEvent e) { injected_.push_back(e); }

void Input::injectScroll(Vec2 notches) { scrolled_ = scrolled_ + notches; }

void Input::setScript(std::vector<ScriptedPointerEvent> events) {
    script_ = std::move(events);
    scriptNext_ = 0;
}

void Input::apply(const PointerEvent& e) {
    state_.position = e.position;
    switch (e.type) {
        case PointerEvent::Type::Down:
            // Edges are set only on a real change, so a repeated down does not count as a second
            // press.
            if (!state_.held) state_.pressed = true;
            state_.held = true;
            break;
        case PointerEvent::Type::Up:
            if (state_.held) state_.released = true;
            state_.held = false;
            break;
        case PointerEvent::Type::Move:
            break;
    }
}

// The first step of the frame: last frame's edges are forgotten, then this frame's events apply.
void Input::beginFrame(Engine& engine) {
    state_.pressed = false;
    state_.released = false;
    state_.scroll = std::exchange(scrolled_, Vec2{});
    while (scriptNext_ < script_.size() && script_[scriptNext_].frame <= engine.frameCount())
        apply(script_[scriptNext_++].event);
    auto events = std::move(injected_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    injected_.clear();
    for (const PointerEvent& e : events) apply(e);
    // Must be saved before updateView() overwrites view_; it decides whether a captured frame
    // reports a release.
    viewHeldBefore_ = view_.held;
    updateView();
}

void Input::setCaptured(bool captured) {
    if (captured == captured_) return;
    captured_ = captured;
    updateView();
}

void Input::updateView() {
    if (captured_) holdBlocked_ = true;
    if (!holdBlocked_) {
        view_ = state_;
        return;
    }
    view_ = PointerState{.pressed = false, .held = false, .released = viewHeldBefore_, .position = state_.position};
    // Cleared after the view is set, so the frame in which the blocked press goes up still looks
    // idle to the game.
    if (!captured_ && !state_.held) holdBlocked_ = false;
}

const PointerState& pointer() {
    static const PointerState idle;
    Input* in = Input::current();
    return in ? in->pointer() : idle;
}

}  // namespace eng
