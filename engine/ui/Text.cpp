#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutState.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

std::vector<TextRun> Text::runs() const { return colouredRuns(text, richText, drawColor()); }

// The canvas's factor rather than the object's own scale: a label that pops in from scale 0
// keeps its lines as it grows.
float Text::drawnFactor() const {
    const Canvas* canvas = rectTransform().canvas();
    return canvas ? canvas->currentScaleFactor() : 1.0f;
}

const TextLayout& Text::layout(const TextMeasurer& m) const {
    return layouts_.get({.text = text,
                         .richText = richText,
                         .color = drawColor(),
                         .fontSize = fontSize,
                         .wrapWidth = wrap ? rectTransform().rect().width : 0.0f,
                         .factor = drawnFactor(),
                         .measurer = &m,
                         .revision = m.revision()});
}

float Text::lineHeight(const TextMeasurer& m) const { return drawnLineHeight(m, fontSize, drawnFactor()); }

float Text::preferredHeight(const TextMeasurer& m) const { return layout(m).height(); }

void Text::appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const {
    if (text.empty() || !ctx.measurer) return;
    const TextLayout& lay = layout(*ctx.measurer);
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
