#pragma once
// Breaking coloured runs into lines that fit a width.
//
// Rules:
// - "\n" always starts a new line.
// - With a wrap width, lines break only where the Unicode line-breaking rules allow it: after
//   spaces (the spaces at a break are dropped), between Chinese, Japanese and Korean characters,
//   but never before a closing mark or punctuation (、 。 」 ) ! ...) and never inside a Latin
//   word. A run of katakana is one word too (a loan word split in two reads as two words); it
//   moves to the next line whole when that line has room for it.
// - A word wider than the whole line is split between characters, as nothing else can show it.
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
    // Empty lines at the end show nothing and take no room, so a text that ends in line feeds
    // sits where its visible lines put it (centred text is not lifted by them).
    float height() const;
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
