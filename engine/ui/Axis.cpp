/*
 * Converts between screen points, fractions of a track and child anchors, measuring from the low
 * edge and mirroring the result for reversed directions.
 */
#include "engine/ui/Axis.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng::ui {

float fractionAlong(RectTransform& track, Vec2 screenPoint, Direction d) {
    Vec2 local;
    RectTransformUtility::screenPointToLocalPointInRectangle(track, screenPoint, nullptr, local);
    Rect r = track.rect();
    float len = isVertical(d) ? r.height : r.width;
    // Negated so that a NaN length also gives 0 instead of reaching the division.
    if (!(len > 0.0f)) return 0.0f;
    float f = isVertical(d) ? (local.y - r.y) / len : (local.x - r.x) / len;
    return isReversed(d) ? 1.0f - f : f;
}

void spanAlong(RectTransform& child, float from, float to, Direction d) {
    // Mirroring also swaps the ends, which keeps from below to: 0 to 0.25 becomes 0.75 to 1.
    if (isReversed(d)) {
        float f = 1.0f - to;
        to = 1.0f - from;
        from = f;
    }
    if (isVertical(d)) {
        child.anchorMin = {0.0f, from};
        child.anchorMax = {1.0f, to};
    } else {
        child.anchorMin = {from, 0.0f};
        child.anchorMax = {to, 1.0f};
    }
}

float sanitize(float v, float lo, float hi, const char* what) {
    if (std::isnan(v)) {
        log::once(str("ui.nan.", what), LogLevel::Warning, str(what, ": a value that is not a number was set; using ", lo));
        return lo;
    }
    return clamp(v, lo, hi);
}

}  // namespace eng::ui
