#include "engine/ui/TextLayoutCache.h"

#include <bit>
#include <functional>

#include "engine/ui/RichText.h"

namespace eng::ui {

namespace {

// A font's advances do not grow in proportion to its size (small sizes round each glyph to whole
// pixels), so a line measured at the canvas's size could be drawn wider than its box on a screen
// that scales the canvas down. Measured at the pixel size it is drawn at and brought back into
// the canvas's units, what is laid out is what is drawn.
class DrawnSizeMeasurer : public TextMeasurer {
public:
    DrawnSizeMeasurer(const TextMeasurer& m, float factor) : m_(m), factor_(factor) {}
    float advance(char32_t cp, int fontSize) const override { return m_.advance(cp, drawn(fontSize)) / factor_; }
    float lineHeight(int fontSize) const override { return m_.lineHeight(drawn(fontSize)) / factor_; }

private:
    int drawn(int fontSize) const { return drawnPixelSize(static_cast<float>(fontSize) * factor_); }
    const TextMeasurer& m_;
    float factor_;
};

uint64_t mix(uint64_t h, uint64_t v) {
    // The running hash and the next value, stirred so that nearby values land far apart.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

}  // namespace

TextLayout layoutText(const TextLayoutInputs& in) {
    const TextMeasurer& m = *in.measurer;
    const std::vector<TextRun> runs = colouredRuns(in.text, in.richText, in.color);
    if (in.factor == 1.0f) return layoutText(runs, m, in.fontSize, in.wrapWidth);
    return layoutText(runs, DrawnSizeMeasurer(m, in.factor), in.fontSize, in.wrapWidth);
}

float drawnLineHeight(const TextMeasurer& m, int fontSize, float factor) {
    if (factor == 1.0f) return m.lineHeight(fontSize);
    return DrawnSizeMeasurer(m, factor).lineHeight(fontSize);
}

uint64_t hashOf(const TextLayoutInputs& in) {
    uint64_t h = std::hash<std::string_view>{}(in.text);
    for (float f : {in.color.r, in.color.g, in.color.b, in.color.a, in.wrapWidth, in.factor})
        h = mix(h, std::bit_cast<uint32_t>(f));
    h = mix(h, (static_cast<uint64_t>(static_cast<uint32_t>(in.fontSize)) << 1) | (in.richText ? 1u : 0u));
    h = mix(h, reinterpret_cast<uintptr_t>(in.measurer));
    return mix(h, in.revision);
}

bool TextLayoutCache::holds(const TextLayoutInputs& in) const {
    // Floats compare as numbers: a width that is not a number never matches, so it lays out anew.
    const TextLayoutInputs& k = inputs_;
    return layout_ && in.fontSize == k.fontSize && in.wrapWidth == k.wrapWidth && in.factor == k.factor &&
           in.richText == k.richText && in.color == k.color && in.measurer == k.measurer &&
           in.revision == k.revision && in.text == text_;
}

const TextLayout& TextLayoutCache::get(const TextLayoutInputs& in) {
    if (holds(in)) return *layout_;
    layout_ = layoutText(in);
    text_.assign(in.text);
    inputs_ = in;
    inputs_.text = {};
    ++made_;
    return *layout_;
}

}  // namespace eng::ui
