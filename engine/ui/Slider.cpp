#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng::ui {

float Slider::clampToRange(float v) const {
    return sanitize(v, std::min(minValue, maxValue), std::max(minValue, maxValue), "slider");
}

float Slider::value() const { return clampToRange(value_); }

void Slider::set(float v, bool notify) {
    float nv = clampToRange(v);
    if (nv == value()) {
        value_ = nv;
        return;
    }
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(nv);
}

void Slider::setValue(float v) { set(v, true); }

void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::updateVisuals() const {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) spanAlong(*fill, 0.0f, t, direction);
    if (RectTransform* handle = handleRect.get()) spanAlong(*handle, t, t, direction);
}

const RectTransform& Slider::track() const {
    for (RectTransform* part : {fillRect.get(), handleRect.get()})
        if (part)
            if (RectTransform* p = part->parentRect()) return *p;
    return RectTransform::of(gameObject());
}

void Slider::followPointer(Vec2 screenPoint) {
    setNormalizedValue(fractionAlong(track(), screenPoint, direction));
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) followPointer(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
    if (isInteractable()) followPointer(e.position);
}

void Slider::remapRefs(const RefRemap& remap) {
    Selectable::remapRefs(remap);
    fillRect = remap(fillRect);
    handleRect = remap(handleRect);
}

}  // namespace eng::ui
