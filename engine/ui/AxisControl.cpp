/*
 * Routes presses and drags to pressAt and dragTo while interactable, and announces a value only
 * when it changes.
 */
#include "engine/ui/AxisControl.h"

#include "engine/core/GameObject.h"

namespace eng::ui {

void AxisControl::set(float v, bool notify) {
    float nv = clampValue(v);
    bool changed = !(nv == value());
    value_ = nv;
    if (!changed) return;
    // Runs before the listeners, so they find value_ and the visuals already updated.
    updateVisuals();
    if (notify) onValueChanged.invoke(nv);
}

void AxisControl::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) pressAt(e.position);
}

void AxisControl::onDrag(const PointerEventData& e) {
    if (isInteractable()) dragTo(e.position);
}

RectTransform& AxisControl::trackOf(std::initializer_list<RectTransform*> parts) {
    // Order matters: the first non-null part with a parent rect decides.
    for (RectTransform* part : parts)
        if (part)
            if (RectTransform* p = part->parentRect()) return *p;
    return RectTransform::of(gameObject());
}

}  // namespace eng::ui
