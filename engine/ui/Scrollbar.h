#pragma once
// A scroll position from 0 to 1 with a handle whose length (size, 0..1) shows how much of the
// content is in view. Along BottomToTop (the default), 1 is the top; along LeftToRight, 1 is the
// right end. Dragging the handle moves it with the finger from where it was taken; pressing the
// track beside the handle puts the handle's middle there. A value that is not a number becomes 0
// (logged); others are clamped.
#include "engine/core/Handle.h"
#include "engine/ui/AxisControl.h"

namespace eng::ui {

class LayoutState;

class Scrollbar : public ComponentOf<Scrollbar, AxisControl> {
public:
    Ref<RectTransform> handleRect;
    float size = 0.2f;

    Scrollbar() { direction = Direction::BottomToTop; }

    void updateVisuals() override;
    // What the layout pass reads of it (see LayoutState.h).
    void describeLayout(LayoutState& s) const;
    void remapRefs(const RefRemap& remap) override;

protected:
    float clampValue(float v) const override { return sanitize(v, 0.0f, 1.0f, "scrollbar"); }
    void pressAt(Vec2 screenPoint) override;
    void dragTo(Vec2 screenPoint) override;

private:
    float valueAt(Vec2 screenPoint);
    RectTransform& track() { return trackOf({handleRect.get()}); }

    float grab_ = 0.0f;  // where along the handle the finger holds it, from the handle's middle
};

}  // namespace eng::ui
