#pragma once
// A view onto content larger than itself, moved by dragging and tied to scroll bars.
//
// Positions are normalised like the scroll bars: vertical 1 shows the top of the content and 0
// its bottom; horizontal 0 shows its left end and 1 its right end. Content that fits inside the
// view cannot move, and reports the end of its scroll (vertical 0, horizontal 1): the reader sees
// all of it, so it counts as scrolled through. The content is kept inside the view: it never moves
// past its ends.
//
// The scroll bars and the content follow each other: a bar's value set by code (or by dragging
// the bar) moves the content at the next UI step; dragging the content sets the bars at once.
// The mouse wheel over the view moves the content by scrollSensitivity layout pixels a notch, and
// the bars with it.
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace eng::ui {

class LayoutState;

class ScrollRect : public ComponentOf<ScrollRect>,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 60.0f;  // layout pixels a wheel notch

    // Read from where the view and the content are laid out now.
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v);
    void setVerticalNormalizedPosition(float v);
    bool isDragging() const { return dragging_; }

    // Ties the bars and the content together (the UI module calls it every frame).
    void sync();
    // What the layout pass reads of it, with what sync remembers of the bars between frames
    // (see LayoutState.h).
    void describeLayout(LayoutState& s) const;

    void awake() override;
    void onDisable() override { dragging_ = false; }
    void remapRefs(const RefRemap& remap) override;
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void onScroll(const PointerEventData& e) override;

private:
    struct Span {
        float viewMin = 0, viewLen = 0, contentMin = 0, contentLen = 0;
        bool fits() const { return contentLen <= viewLen + 1e-3f; }
    };
    Span span(bool vertical);
    float normalized(bool vertical);
    void setNormalized(bool vertical, float v);
    void moveContent(Vec2 worldDelta);
    void clampContent();
    void syncBar(Scrollbar* bar, bool vertical, float& last);
    void pushToBars();
    RectTransform& view();

    bool dragging_ = false;
    float lastH_ = NAN;
    float lastV_ = NAN;
};

}  // namespace eng::ui
