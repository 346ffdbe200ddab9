#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (and a handle) and moved by
// pressing or dragging along the track. Values outside the range are clamped; a value that is not
// a number becomes minValue (logged), so a bar fed a 0/0 shows empty instead of garbage.
#include "engine/core/Handle.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class Slider : public ComponentOf<Slider, Selectable>, public DragHandler {
public:
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<RectTransform> fillRect;    // spans from the start to the value
    Ref<RectTransform> handleRect;  // sits at the value
    Callbacks<float> onValueChanged;

    float value() const;
    // Clamped; calls onValueChanged when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Puts the fill and the handle where the value says (the UI module calls it every frame).
    void updateVisuals() const;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    bool usesDragThreshold() const override { return false; }
    void remapRefs(const RefRemap& remap) override;

private:
    float clampToRange(float v) const;
    void set(float v, bool notify);
    void followPointer(Vec2 screenPoint);
    const RectTransform& track() const;

    float value_ = 0.0f;
};

}  // namespace eng::ui
