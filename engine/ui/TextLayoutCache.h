#pragma once
// A text's layout kept from one frame to the next. Laying a text out (its markup parsed, every
// glyph measured, the line-breaking rules applied) costs far more than finding that nothing it
// is made from has changed, and most texts on a screen stay as they are for many frames.
//
// The layout is kept with every input it was made from, compared in full on each use: a change to
// any of them (the text, its markup flag, its colour, the font size, the wrap width, the canvas's
// factor, the measurer or the measurer's revision) lays the text out again at once, so a kept
// layout is never stale. A colour is an input because a change of colour inside a line splits it
// into runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"

namespace eng::ui {

// Everything a layout is made from.
struct TextLayoutInputs {
    std::string_view text;
    bool richText = false;
    Color color;  // outside every colour tag; a tagged run fades with its alpha
    int fontSize = 0;
    float wrapWidth = 0.0f;  // <= 0: no wrapping
    // The pixel size a text is drawn at over the size it asks for: the text is measured at the
    // drawn size and brought back into its own units (1: measured as asked).
    float factor = 1.0f;
    const TextMeasurer* measurer = nullptr;  // never null when laid out
    uint64_t revision = 0;  // the measurer's, when the layout was made
};

// The layout those inputs give.
TextLayout layoutText(const TextLayoutInputs& in);
// The line pitch of such a layout, found without laying anything out.
float drawnLineHeight(const TextMeasurer& m, int fontSize, float factor);

// A hash of the inputs, for a cache of many texts (equal inputs hash equal).
uint64_t hashOf(const TextLayoutInputs& in);

// The one last layout of one text.
class TextLayoutCache {
public:
    TextLayoutCache() = default;
    // A copy of a text lays itself out afresh rather than carry its original's layout along.
    TextLayoutCache(const TextLayoutCache&) {}
    TextLayoutCache& operator=(const TextLayoutCache&) {
        layout_.reset();
        return *this;
    }

    // The layout of these inputs: the kept one when it was made from the very same, else a new
    // one, kept in its place. Valid until the next call.
    const TextLayout& get(const TextLayoutInputs& in);
    // Layouts made (not found kept) so far.
    uint64_t made() const { return made_; }

private:
    bool holds(const TextLayoutInputs& in) const;

    std::optional<TextLayout> layout_;
    std::string text_;
    TextLayoutInputs inputs_;  // its text is text_, compared on its own
    uint64_t made_ = 0;
};

}  // namespace eng::ui
