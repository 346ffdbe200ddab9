/*
 * Computes each easing curve as a plain polynomial of t, without clamping t.
 */
#include "engine/tween/Ease.h"

namespace eng {

float evaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The second half mirrors the first: t = 0.75 gives u = 0.5 and 0.875, against 0.125
            // at t = 0.25.
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
    }
    return t;
}

}  // namespace eng
