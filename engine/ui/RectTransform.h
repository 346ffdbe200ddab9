#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Coordinates. A screen-space canvas uses screen pixels as world units, with the origin at the
// screen's bottom-left corner and y up, so that rotations and anchored offsets keep the sense
// they have everywhere else in the engine (+y is up). Screen points (the pointer, eng::Screen)
// are pixels from the top-left corner with y down; RectTransformUtility converts between them.
//
// Layout, in the parent's local space (the parent's pivot at the origin):
//   anchor box    = parent rect's min + parent size * anchorMin .. anchorMax
//   size          = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position (the pivot) = anchor box point at `pivot` + anchoredPosition
// The object's Transform carries that local position, so its scale and rotation (and those of
// its parents) apply to the rectangle as to anything else. Moving the Transform directly (a
// position tween, setPosition to a pointer point) is taken up as a new anchored position the next
// time the rectangle is read or laid out: either way of moving an element works.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng::ui {

class Canvas;
class LayoutState;

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle of an object, added when it has none (every UI component needs one).
    static RectTransform& of(GameObject& obj);

    // Takes up first a move of the Transform made since the last layout.
    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 p);
    // Anchors and size in one call, for builders: a fixed-size box at an anchor point.
    void place(Vec2 anchor, Vec2 size, Vec2 anchoredPos = {}, Vec2 pivotAt = {0.5f, 0.5f});
    // Stretches over the parent with the given insets (left, bottom, right, top).
    void stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // The rectangle in its own local space (its pivot at the origin), y up.
    Rect rect() const;
    Vec2 size() const;

    // The readers below lay the rectangle out first (with its parents), so they are not const.
    // Corners in world space (canvas pixels, y up): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> worldCorners();
    // Axis-aligned bounds on the screen: pixels, top-left origin, y down.
    Rect screenRect();
    // Whether a screen point (top-left origin, y down) lies inside the rectangle as drawn,
    // turned and scaled with its transforms.
    bool containsScreenPoint(Vec2 screenPoint);

    // The rectangle of the parent object, if it has one.
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // Writes the layout into the Transform, after those of the parents. The readers above call it
    // themselves; the UI module calls it for every element once a frame.
    void refresh();
    void applyLayout();
    // Everything of it that the layout reads or writes (see LayoutState.h).
    void describeLayout(LayoutState& s) const;

private:
    Vec2 anchorReference() const;
    void absorbTransform();

    Vec2 anchoredPosition_{};
    // The local position this rectangle last wrote; a different one means someone moved it.
    Vec2 written_{};
    bool hasWritten_ = false;
};

}  // namespace eng::ui
