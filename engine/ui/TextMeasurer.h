#pragma once
// Glyph metrics for laying text out. The window's backend measures with the real font; headless
// runs and tests use the fixed-advance measurer, so layouts are the same on every machine.
#include <cmath>
#include <cstdint>

namespace eng::ui {

// Fonts are drawn at whole pixel sizes within these limits.
inline constexpr int kMinPixelSize = 1;
inline constexpr int kMaxPixelSize = 512;

// The pixel size a text of this size on the screen is drawn at: rounded, and kept within the limits.
inline int drawnPixelSize(float size) {
    if (!(size >= static_cast<float>(kMinPixelSize))) return kMinPixelSize;  // also NaN
    if (size >= static_cast<float>(kMaxPixelSize)) return kMaxPixelSize;
    return static_cast<int>(std::lround(size));
}

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one code point at a font size, in canvas units.
    virtual float advance(char32_t codePoint, int fontSize) const = 0;
    // Distance from one baseline to the next.
    virtual float lineHeight(int fontSize) const = 0;
};

// Every glyph advances by the same fraction of the font size.
class FixedAdvanceMeasurer : public TextMeasurer {
public:
    float advanceFactor = 0.5f;
    float lineFactor = 1.25f;

    float advance(char32_t, int fontSize) const override { return advanceFactor * static_cast<float>(fontSize); }
    float lineHeight(int fontSize) const override { return lineFactor * static_cast<float>(fontSize); }
};

}  // namespace eng::ui
