#pragma once
// Listeners for the pointer events of one element: a layout binds a handler to an element's own
// press, release and end of drag without writing a component for it.
//
// The release goes to the element that took the press (see PointerEvents.h), so pointerUp runs
// only for a press that began on this element or on one of its children, wherever the pointer is
// let go; a release after a press elsewhere on the screen never reaches it. The end of a drag
// reaches it when the drag belongs to this element (a scroll view on the same object, say).
// Taking presses makes the element the press target of its children too.
#include "engine/core/Component.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/PointerEvents.h"

namespace eng::ui {

class EventTrigger : public ComponentOf<EventTrigger>,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public EndDragHandler {
public:
    Callbacks<> pointerDown;
    Callbacks<> pointerUp;
    Callbacks<> endDrag;

    void onPointerDown(const PointerEventData&) override { pointerDown.invoke(); }
    void onPointerUp(const PointerEventData&) override { pointerUp.invoke(); }
    void onEndDrag(const PointerEventData&) override { endDrag.invoke(); }
};

}  // namespace eng::ui
