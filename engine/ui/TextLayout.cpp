/*
 * Lays coloured runs out in three steps: the text is decoded into measured glyphs, the glyphs are
 * grouped into units, and LineBuilder places the units one by one and returns the lines. Glyphs
 * only view the bytes of the caller's runs, so those runs must stay unchanged until the lines,
 * which copy the text, are built. The UTF-16 helpers use the same decoder as the layout, so both
 * agree on where a character ends, even in broken text.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

namespace eng::ui {

namespace {

struct Glyph {
    char32_t cp = 0;
    std::string_view bytes;
    Color color;
    float advance = 0.0f;
};

enum class UnitKind { Word, Space, Newline };

// A piece that is placed as a whole: a word, a stretch of spaces, or a line break.
struct Unit {
    UnitKind kind = UnitKind::Word;
    std::vector<Glyph> glyphs;
    float width = 0.0f;
};

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

std::vector<Glyph> glyphsOf(const std::vector<TextRun>& runs, const TextMeasurer& m, int fontSize) {
    std::vector<Glyph> out;
    for (const TextRun& r : runs) {
        for (size_t i = 0; i < r.text.size();) {
            // decodeUtf8 sets len to at least 1, so the loop moves on even over broken bytes.
            size_t len = 1;
            char32_t cp = decodeUtf8(r.text, i, len);
            float adv = cp == U'\n' ? 0.0f : m.advance(cp, fontSize);
            out.push_back({cp, std::string_view(r.text).substr(i, len), r.color, adv});
            i += len;
        }
    }
    return out;
}

UnitKind kindOf(char32_t cp) {
    if (cp == U'\n') return UnitKind::Newline;
    if (cp == U' ' || cp == U'\t') return UnitKind::Space;
    return UnitKind::Word;
}

std::vector<Unit> unitsOf(const std::vector<Glyph>& glyphs) {
    std::vector<Unit> units;
    for (const Glyph& g : glyphs) {
        UnitKind k = kindOf(g.cp);
        // Colour plays no part here, so a word that changes colour halfway still wraps as one
        // piece. Each newline is a unit of its own, so two in a row give an empty line.
        bool joins = !units.empty() && units.back().kind == k && k != UnitKind::Newline && !isCjk(g.cp) &&
                     !(k == UnitKind::Word && isCjk(units.back().glyphs.back().cp));
        if (!joins) units.push_back({k, {}, 0.0f});
        units.back().glyphs.push_back(g);
        units.back().width += g.advance;
    }
    return units;
}

class LineBuilder {
public:
    LineBuilder(float wrapWidth) : limit_(wrapWidth) {}

    void place(const Unit& u) {
        if (u.kind == UnitKind::Newline) return breakLine(false);
        // The small tolerance keeps rounding in the summed advances from wrapping a unit that fits
        // exactly. With a limit of 20 and advances of 5, "ab cd" reaches 15 after the space; "cd"
        // would make 25, so it goes to the next line.
        if (width_ + u.width <= limit_ + 1e-3f || (current_.empty() && u.kind == UnitKind::Space))
            return add(u.glyphs);
        if (u.kind == UnitKind::Space) return breakLine(true);  // the space at a break is dropped
        // A word too wide for a whole line also starts on a fresh line; it does not fill up the
        // rest of the current one.
        if (!current_.empty()) breakLine(true);
        if (u.width <= limit_ + 1e-3f) return add(u.glyphs);
        splitLongWord(u);
    }

    std::vector<TextLine> finish() {
        // The open line is added even when empty: empty text gives one line, and "a\n" gives two.
        breakLine(false);
        return std::move(lines_);
    }

private:
    void add(const std::vector<Glyph>& gs) {
        for (const Glyph& g : gs) add(g);
    }
    void add(const Glyph& g) {
        // A wrapped line does not start with the spaces that followed the break.
        if (current_.empty() && wrapped_ && kindOf(g.cp) == UnitKind::Space) return;
        current_.push_back(g);
        width_ += g.advance;
    }
    void splitLongWord(const Unit& u) {
        for (const Glyph& g : u.glyphs) {
            // With a limit of 12 and advances of 5, a five-glyph word splits into 2, 2 and 1. The
            // last piece stays open, so what follows can share its line.
            if (!current_.empty() && width_ + g.advance > limit_ + 1e-3f) breakLine(true);
            add(g);
        }
    }
    void breakLine(bool wrapped) {
        // Spaces before a wrap would only push a centred or right-aligned line off its place.
        if (wrapped)
            while (!current_.empty() && kindOf(current_.back().cp) == UnitKind::Space) current_.pop_back();
        // width_ still counts the spaces just removed; makeLine sums the width again from the
        // glyphs that are left.
        lines_.push_back(makeLine());
        current_.clear();
        width_ = 0.0f;
        wrapped_ = wrapped;
    }
    TextLine makeLine() const {
        TextLine line;
        for (const Glyph& g : current_) {
            if (line.runs.empty() || !(line.runs.back().color == g.color))
                line.runs.push_back({std::string(), g.color, line.width, 0.0f});
            line.runs.back().text.append(g.bytes);
            line.runs.back().width += g.advance;
            line.width += g.advance;
        }
        return line;
    }

    float limit_;
    std::vector<Glyph> current_;
    float width_ = 0.0f;
    bool wrapped_ = false;
    std::vector<TextLine> lines_;
};

}  // namespace

Vec2 alignmentFactors(TextAnchor a) {
    // Relies on the enumerators standing row by row, three to a row: MiddleRight is 5, so 5 % 3 =
    // 2 gives 1.0 across and 5 / 3 = 1 gives 0.5 down.
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

std::string TextLine::plain() const {
    std::string s;
    for (const LineRun& r : runs) s += r.text;
    return s;
}

float TextLayout::width() const {
    float w = 0.0f;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
}

TextLayout layoutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer, int fontSize,
                      float wrapWidth) {
    bool wraps = wrapWidth > 0.0f && std::isfinite(wrapWidth);
    LineBuilder builder(wraps ? wrapWidth : INFINITY);
    for (const Unit& u : unitsOf(glyphsOf(runs, measurer, fontSize))) builder.place(u);
    TextLayout out;
    out.lines = builder.finish();
    out.lineHeight = measurer.lineHeight(fontSize);
    return out;
}

char32_t decodeUtf8(std::string_view s, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    length = 1;
    if (b0 < 0x80) return b0;
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    // The last byte needed is at `at + extra`; a sequence cut off by the end of the text counts as
    // broken.
    if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) return 0xFFFD;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // further bytes.
    char32_t cp = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

namespace {

size_t utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

}  // namespace

size_t utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0, len = 0; i < s.size(); i += len) units += utf16Units(decodeUtf8(s, i, len));
    return units;
}

std::string_view utf16Prefix(std::string_view s, size_t units) {
    size_t i = 0;
    for (size_t len = 0; i < s.size(); i += len) {
        size_t n = utf16Units(decodeUtf8(s, i, len));
        // With 2 units allowed, "a" followed by a two-unit character leaves 1 unit after "a", so
        // the result is just "a".
        if (n > units) break;
        units -= n;
    }
    return s.substr(0, i);
}

}  // namespace eng::ui
