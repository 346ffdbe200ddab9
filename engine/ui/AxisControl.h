#pragma once
// What sliders and scroll bars share: a value that the pointer moves along an axis. A press
// and every drag movement go to pressAt/dragTo (only while interactable); the value is kept in
// range by clampValue, and onValueChanged hears of every change that is not set quietly.
#include "engine/ui/Axis.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng::ui {

class AxisControl : public ComponentBase<AxisControl, Selectable>, public DragHandler {
public:
    Direction direction = Direction::LeftToRight;
    Callbacks<float> onValueChanged;

    float value() const { return clampValue(value_); }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }

    // Puts the parts that show the value where it says (the UI module calls it every frame).
    virtual void updateVisuals() = 0;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    bool usesDragThreshold() const override { return false; }

protected:
    virtual float clampValue(float v) const = 0;
    virtual void pressAt(Vec2 screenPoint) = 0;
    virtual void dragTo(Vec2 screenPoint) = 0;
    // The track the value runs along: the parent of the first part given, else its own rectangle.
    RectTransform& trackOf(std::initializer_list<RectTransform*> parts);

    float value_ = 0.0f;

private:
    void set(float v, bool notify);
};

}  // namespace eng::ui
