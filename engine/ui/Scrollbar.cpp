#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"

namespace eng::ui {

void Scrollbar::set(float v, bool notify) {
    float nv = sanitize(v, 0.0f, 1.0f, "scrollbar");
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(nv);
}

void Scrollbar::setValue(float v) { set(v, true); }

void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::updateVisuals() const {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    float s = clamp01(size);
    float start = value_ * (1.0f - s);
    spanAlong(*handle, start, start + s, direction);
}

const RectTransform& Scrollbar::track() const {
    if (RectTransform* h = handleRect.get())
        if (RectTransform* p = h->parentRect()) return *p;
    return RectTransform::of(gameObject());
}

float Scrollbar::valueAt(Vec2 screenPoint) const {
    float s = clamp01(size);
    if (s >= 1.0f) return value_;
    float middle = fractionAlong(track(), screenPoint, direction) - grab_;
    return (middle - s * 0.5f) / (1.0f - s);
}

void Scrollbar::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    float s = clamp01(size);
    float start = value_ * (1.0f - s);
    float at = fractionAlong(track(), e.position, direction);
    grab_ = 0.0f;
    if (at >= start && at <= start + s) {
        grab_ = at - (start + s * 0.5f);  // held where it was taken, no jump
        return;
    }
    setValue(valueAt(e.position));
}

void Scrollbar::onDrag(const PointerEventData& e) {
    if (isInteractable()) setValue(valueAt(e.position));
}

void Scrollbar::remapRefs(const RefRemap& remap) {
    Selectable::remapRefs(remap);
    handleRect = remap(handleRect);
}

}  // namespace eng::ui
