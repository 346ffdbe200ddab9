#pragma once
// Breaking coloured runs into lines that fit a width.
//
// Rules:
// - "\n" always starts a new line.
// - With a wrap width, lines break at spaces; the space at a break is dropped. A CJK character is
//   a word of its own, so Chinese, Japanese and Korean texts (which have no spaces) wrap between
//   characters. A word wider than the whole line is split between characters.
// - A line always takes at least one character, so a width narrower than one glyph never loops.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

namespace eng::ui {

// Where the text block sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Horizontal (0 left .. 1 right) and vertical (0 top .. 1 bottom) placement of an alignment.
Vec2 alignmentFactors(TextAnchor a);

struct LineRun {
    std::string text;
    Color color;
    float x = 0.0f;  // from the line's left edge
    float width = 0.0f;
};

struct TextLine {
    std::vector<LineRun> runs;
    float width = 0.0f;
    std::string plain() const;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    float width() const;  // the widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// wrapWidth <= 0 (or infinite) lays every paragraph out on one line.
TextLayout layoutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer, int fontSize,
                      float wrapWidth);

// Decodes one UTF-8 code point at `at`; a broken sequence gives U+FFFD and a length of 1.
char32_t decodeUtf8(std::string_view s, size_t at, size_t& length);

// Text lengths as a text element counts them: in UTF-16 code units, so a character beyond U+FFFF
// counts two. A broken byte counts one, as decodeUtf8 reads it.
size_t utf16Length(std::string_view s);
// The longest start of s that holds at most `units` UTF-16 code units; a character is never cut
// in half, so a limit that falls inside a two-unit character stops before it.
std::string_view utf16Prefix(std::string_view s, size_t units);

}  // namespace eng::ui
