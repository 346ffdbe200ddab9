#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (and a handle) and moved by
// pressing or dragging along the track. Values outside the range are clamped; a value that is not
// a number becomes the bottom of the range (logged), so a bar fed a 0/0 shows empty, not garbage.
#include "engine/core/Handle.h"
#include "engine/ui/AxisControl.h"

namespace eng::ui {

class LayoutState;

class Slider : public ComponentOf<Slider, AxisControl> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<RectTransform> fillRect;    // spans from the start to the value
    Ref<RectTransform> handleRect;  // sits at the value

    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void updateVisuals() override;
    // What the layout pass reads of it (see LayoutState.h).
    void describeLayout(LayoutState& s) const;
    void remapRefs(const RefRemap& remap) override;

protected:
    float clampValue(float v) const override;
    void pressAt(Vec2 screenPoint) override { dragTo(screenPoint); }
    void dragTo(Vec2 screenPoint) override;
};

}  // namespace eng::ui
