#pragma once
// A text in its rectangle: colour markup (see RichText.h), "\n" line breaks, wrapping at the
// rectangle's width (TextLayout.h), placed by its alignment. Lines that do not fit the height
// are still drawn (the text runs over), as a label that grew must never lose its last line.
// A shadow or an outline under the glyphs keeps a label readable over a bright background.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextLayoutCache.h"

namespace eng::ui {

class LayoutState;

class Text : public ComponentOf<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;  // off: every line runs on past the right edge
    // The rectangle's height follows the text's (for the content of a scroll view). Applied in
    // the UI module's layout step; the anchors should not stretch vertically.
    bool fitHeight = false;
    // A shadow or outline under the glyphs, in effectColor (faded with the text's own alpha),
    // effectDistance canvas units away; it takes no room in the layout.
    TextEffect effect = TextEffect::None;
    Color effectColor{0.0f, 0.0f, 0.0f, 0.85f};
    float effectDistance = 3.0f;

    // The runs with their colours (markup parsed when richText is set). A run in a colour tag
    // keeps the tag's colour; the text's own alpha still fades it, so fading a label fades all.
    std::vector<TextRun> runs() const;
    // Measured at the pixel size the canvas draws it at, in the canvas's units. Kept until one of
    // its inputs changes (TextLayoutCache.h); the reference holds until the next call.
    const TextLayout& layout(const TextMeasurer& m) const;
    // The layout's line pitch, found without laying the text out.
    float lineHeight(const TextMeasurer& m) const;
    float preferredHeight(const TextMeasurer& m) const;
    // What the layout pass reads of it (see LayoutState.h).
    void describeLayout(LayoutState& s) const;

    void appendDrawItems(std::vector<UiDrawItem>& out, const DrawContext& ctx) const override;

    // Layouts made so far rather than found kept.
    uint64_t layoutsMade() const { return layouts_.made(); }

private:
    float drawnFactor() const;
    mutable TextLayoutCache layouts_;
};

}  // namespace eng::ui
