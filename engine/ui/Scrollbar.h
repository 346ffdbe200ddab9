#pragma once
// A scroll position from 0 to 1 with a handle whose length (size, 0..1) shows how much of the
// content is in view. Along BottomToTop, 1 is the top; along LeftToRight, 1 is the right end.
// Dragging the handle moves it with the finger; pressing the track beside the handle puts the
// handle's middle there. A value that is not a number becomes 0 (logged); others are clamped.
#include "engine/core/Handle.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Scrollbar : public ComponentOf<Scrollbar, Selectable>, public DragHandler {
public:
    Direction direction = Direction::BottomToTop;
    Ref<RectTransform> handleRect;
    float size = 0.2f;
    Callbacks<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);

    void updateVisuals() const;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    bool usesDragThreshold() const override { return false; }
    void remapRefs(const RefRemap& remap) override;

private:
    void set(float v, bool notify);
    float valueAt(Vec2 screenPoint) const;
    const RectTransform& track() const;

    float value_ = 0.0f;
    float grab_ = 0.0f;  // where along the handle the finger holds it, from the handle's middle
};

}  // namespace eng::ui
