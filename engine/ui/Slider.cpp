/*
 * Turns a slider's value into a fraction of its track and back: updateVisuals() places the fill
 * and the handle from the fraction, and a press or drag becomes a fraction that
 * setNormalizedValue() turns into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/LayoutState.h"

namespace eng::ui {

float Slider::clampValue(float v) const {
    // The ends are sorted, so minValue may lie above maxValue. With 10 and 0 the value stays
    // within 0..10 and the slider runs backwards: 7.5 is at (7.5 - 10) / (0 - 10) = 0.25.
    return sanitize(v, std::min(minValue, maxValue), std::max(minValue, maxValue), "slider");
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) spanAlong(*fill, 0.0f, t, direction);
    if (RectTransform* handle = handleRect.get()) spanAlong(*handle, t, t, direction);
}

void Slider::dragTo(Vec2 screenPoint) {
    setNormalizedValue(fractionAlong(trackOf({fillRect.get(), handleRect.get()}), screenPoint, direction));
}

void Slider::remapRefs(const RefRemap& remap) {
    Selectable::remapRefs(remap);
    fillRect = remap(fillRect);
    handleRect = remap(handleRect);
}

void Slider::describeLayout(LayoutState& s) const {
    s.put(value());
    s.put(minValue);
    s.put(maxValue);
    s.put(static_cast<int>(direction));
    s.putReference(fillRect.get());
    s.putReference(handleRect.get());
}

}  // namespace eng::ui
