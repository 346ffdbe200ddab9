#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutState.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {

// A font's advances do not grow in proportion to its size (small sizes round each glyph to whole
// pixels), so a line measured at the canvas's size could be drawn wider than its box on a screen
// that scales the canvas down. Measured at the pixel size it is drawn at and brought back into
// the canvas's units, what is laid out is what is drawn. A factor of 1 measures as asked.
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

}  // namespace

std::vector<TextRun> Text::runs() const {
    Color base = drawColor();
    if (!richText) return {{text, base}};
    std::vector<TextRun> out = parseRichText(text, base);
    for (TextRun& r : out)
        if (!(r.color == base)) r.color.a *= base.a;
    return out;
}

// The canvas's factor rather than the object's own scale: a label that pops in from scale 0
// keeps its lines as it grows.
float Text::drawnFactor() const {
    const Canvas* canvas = rectTransform().canvas();
    return canvas ? canvas->currentScaleFactor() : 1.0f;
}

TextLayout Text::layout(const TextMeasurer& m) const {
    float width = wrap ? rectTransform().rect().width : 0.0f;
    const float factor = drawnFactor();
    if (factor == 1.0f) return layoutText(runs(), m, fontSize, width);
    return layoutText(runs(), DrawnSizeMeasurer(m, factor), fontSize, width);
}

float Text::lineHeight(const TextMeasurer& m) const {
    const float factor = drawnFactor();
    if (factor == 1.0f) return m.lineHeight(fontSize);
    return DrawnSizeMeasurer(m, factor).lineHeight(fontSize);
}

float Text::preferredHeight(const TextMeasurer& m) const { return layout(m).height(); }

void Text::appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const {
    if (text.empty() || !ctx.measurer) return;
    TextLayout lay = layout(*ctx.measurer);
    Rect r = rectTransform().rect();
    Vec2 f = alignmentFactors(alignment);
    float top = r.y + r.height - (r.height - lay.height()) * f.y;
    const float scale = std::fabs(gameObject().transform().lossyScale().y);
    float pixelSize = static_cast<float>(fontSize) * scale;
    Color edge = effectColor;
    edge.a *= drawColor().a;
    for (size_t i = 0; i < lay.lines.size(); ++i) {
        const TextLine& line = lay.lines[i];
        float lineTop = top - lay.lineHeight * static_cast<float>(i);
        float lineX = r.x + (r.width - line.width) * f.x;
        for (const LineRun& run : line.runs) {
            // One item per run of one colour, already placed: the backend only draws it. The box
            // has a glyph of room to spare, so a backend whose metrics differ a little never
            // breaks a piece onto a second line.
            Rect box{lineX + run.x, lineTop - lay.lineHeight, run.width + static_cast<float>(fontSize),
                     lay.lineHeight};
            UiDrawItem item = itemForLocalBox(box);
            item.kind = UiDrawItem::Kind::Text;
            item.text = run.text;
            item.color = run.color;
            item.fontSize = pixelSize;
            item.clip = ctx.clip;
            if (effect != TextEffect::None && edge.a > 0.0f) {
                item.effect = effect;
                item.effectColor = edge;
                item.effectDistance = effectDistance * scale;
            }
            out.push_back(std::move(item));
        }
    }
}

void Text::describeLayout(LayoutState& s) const {
    // Only a text that sizes its rectangle is read by the pass.
    const bool fits = fitHeight && isActiveAndEnabled();
    s.put(fits);
    if (!fits) return;
    s.put(std::string_view(text));
    s.put(fontSize);
    s.put(richText);
    s.put(wrap);
    s.put(drawColor());
}

}  // namespace eng::ui
