/*
 * Converts between a value, the handle's place on the track and a pointer position. The handle
 * covers size of the track, so its start travels over the remaining 1 - size. pressAt records in
 * grab_ where the handle was taken, and valueAt subtracts that while dragging.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutState.h"

namespace eng::ui {

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    float s = clamp01(size);
    float start = value() * (1.0f - s);
    spanAlong(*handle, start, start + s, direction);
}

float Scrollbar::valueAt(Vec2 screenPoint) {
    float s = clamp01(size);
    // A handle as long as the track has no travel, and the division below would be by zero.
    if (s >= 1.0f) return value();
    float middle = fractionAlong(track(), screenPoint, direction) - grab_;
    // With size 0.2 and the middle at 0.7, the value is (0.7 - 0.1) / 0.8 = 0.75.
    return (middle - s * 0.5f) / (1.0f - s);
}

void Scrollbar::pressAt(Vec2 screenPoint) {
    float s = clamp01(size);
    float start = value() * (1.0f - s);
    float at = fractionAlong(track(), screenPoint, direction);
    grab_ = 0.0f;
    if (at >= start && at <= start + s) {
        grab_ = at - (start + s * 0.5f);  // held where it was taken: no jump
        return;
    }
    setValue(valueAt(screenPoint));
}

void Scrollbar::dragTo(Vec2 screenPoint) { setValue(valueAt(screenPoint)); }

void Scrollbar::remapRefs(const RefRemap& remap) {
    Selectable::remapRefs(remap);
    handleRect = remap(handleRect);
}

void Scrollbar::describeLayout(LayoutState& s) const {
    s.put(static_cast<const void*>(this));
    s.noteReference(&gameObject());
    s.put(value());
    s.put(size);
    s.put(static_cast<int>(direction));
    s.putReference(handleRect.get());
}

}  // namespace eng::ui
