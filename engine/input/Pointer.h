#pragma once
// The one pointer: the mouse in the window, a finger on a touch screen (touch is read as the
// pointer). Positions are screen pixels with (0, 0) at the top-left corner and y growing
// downwards, as the screen's own (see eng::Screen); Camera::screenToWorld turns them into world
// points. The state is raw: a press on a UI button is also a press that the game reads.
#include "engine/core/Math.h"

namespace eng {

struct PointerEvent {
    enum class Type : unsigned char { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position;  // screen pixels
    constexpr bool operator==(const PointerEvent&) const = default;
};

struct PointerState {
    bool pressed = false;   // went down during this frame
    bool held = false;      // is down now (after this frame's events)
    bool released = false;  // went up during this frame
    Vec2 position;          // where the last event of any kind put it
    // The mouse wheel's turn during this frame, in notches: +y away from the player (scroll up),
    // +x to the right. Zero on a touch screen and in scripts.
    Vec2 scroll;
};

}  // namespace eng
