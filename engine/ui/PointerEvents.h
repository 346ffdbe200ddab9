#pragma once
// Pointer events of the UI. A component takes an event by also deriving from its handler:
//     class Stick : public eng::ComponentOf<Stick>, public eng::ui::DragHandler { ... };
// The UI module sends each event to the first object, from the one under the pointer up through
// its parents, that has an active and enabled component with that handler; every such component
// on that object gets it.
//
// Order within a press: down at the press; when the pointer has moved dragThreshold pixels from
// the press point, begin-drag and then drag (in that frame), drag in every later frame in which it
// moves; at the release: up, then click (when released over the object that took the press and
// no drag of another object took the press over), then end-drag. A drag that begins on an object
// other than the one that took the press ends that press: it gets its up, and no click follows.
// A turn of the mouse wheel goes to the object under the pointer as a scroll event, after that
// frame's press events.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

namespace eng::ui {

struct PointerEventData {
    Vec2 position;              // screen pixels, top-left origin, y down
    Vec2 pressPosition;         // where the press went down
    Vec2 delta;                 // movement since the last event of this press
    // The camera of the press, for screen-to-world conversions. Screen-space canvases have none.
    const Camera* pressEventCamera = nullptr;
    ObjRef pressed;             // the object that took the press, if any
    bool dragging = false;
    Vec2 scrollDelta;           // a wheel turn in notches, +y up (scroll events only)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};

// The object that has a DragHandler is the one that drags; its begin- and end-drag handlers
// are called on the same object.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
    // Sliders and scroll bars follow the finger at once; other draggables wait for the threshold,
    // so that a tap that wobbles a little is still a tap.
    virtual bool usesDragThreshold() const { return true; }
};

// The mouse wheel, turned over the object (or a child of it); pressed or not.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEventData& e) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};

}  // namespace eng::ui
