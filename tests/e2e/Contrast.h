#pragma once
// Relative luminance and contrast ratio as the web's accessibility guidelines define them, for
// the tests that check a text reads on what it is drawn over.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace e2e {

inline float luminance(eng::Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

inline float contrast(eng::Color a, eng::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace e2e
