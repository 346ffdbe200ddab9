/*
 * Breaks coloured runs into lines in three steps: the runs are decoded into measured glyphs, the
 * glyphs are grouped into units at the permitted break points, and a LineBuilder places the units
 * one after another. Glyphs hold views into the text of the runs, so the runs must live until the
 * lines are finished; the lines copy their bytes. The UTF-8 decoder serves both the layout and the
 * UTF-16 counting at the end.
 */
#include "engine/ui/TextLayout.h"

#include <linebreak.h>

#include <cmath>

namespace eng::ui {

namespace {

struct Glyph {
    char32_t cp = 0;
    std::string_view bytes;
    Color color;
    float advance = 0.0f;
};

enum class UnitKind { Word, Newline };

// A piece that is placed as a whole: what lies between two break opportunities (a word and the
// spaces after it), or a line break.
struct Unit {
    UnitKind kind = UnitKind::Word;
    std::vector<Glyph> glyphs;
    float width = 0.0f;     // without the spaces at its end, which may hang past the line
    float trailing = 0.0f;  // those spaces
};

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

bool isKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F); }

std::vector<Glyph> glyphsOf(const std::vector<TextRun>& runs, const TextMeasurer& m, int fontSize) {
    std::vector<Glyph> out;
    for (const TextRun& r : runs) {
        for (size_t i = 0; i < r.text.size();) {
            size_t len = 1;
            char32_t cp = decodeUtf8(r.text, i, len);
            float adv = cp == U'\n' ? 0.0f : m.advance(cp, fontSize);
            // A broken byte is measured as U+FFFD, but the view keeps the byte itself, so a line's
            // text has the same bytes as its source.
            out.push_back({cp, std::string_view(r.text).substr(i, len), r.color, adv});
            i += len;
        }
    }
    return out;
}

// Whether a line may break after each glyph. The library's tables are built once, before the
// first text is laid out.
std::vector<bool> breaksAfter(const std::vector<Glyph>& glyphs) {
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    std::vector<utf32_t> cps;
    cps.reserve(glyphs.size());
    for (const Glyph& g : glyphs) cps.push_back(static_cast<utf32_t>(g.cp));
    std::vector<char> brks(cps.size(), LINEBREAK_NOBREAK);
    if (!cps.empty()) set_linebreaks_utf32(cps.data(), cps.size(), nullptr, brks.data());
    std::vector<bool> out(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        // Only a break between two katakana is refused; after the last one of the word the
        // library's answer stands.
        const bool katakanaWord = i + 1 < cps.size() && isKatakana(cps[i]) && isKatakana(cps[i + 1]);
        out[i] = !katakanaWord && (brks[i] == LINEBREAK_ALLOWBREAK || brks[i] == LINEBREAK_MUSTBREAK);
    }
    return out;
}

std::vector<Unit> unitsOf(const std::vector<Glyph>& glyphs) {
    const std::vector<bool> breaks = breaksAfter(glyphs);
    std::vector<Unit> units;
    bool open = false;  // the last unit takes more glyphs
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == U'\n') {
            units.push_back({UnitKind::Newline, {g}, 0.0f, 0.0f});
            open = false;
            continue;
        }
        if (!open) units.push_back({});
        Unit& u = units.back();
        u.glyphs.push_back(g);
        if (isSpace(g.cp)) {
            u.trailing += g.advance;
        } else {
            // Spaces followed by more of the same unit lie inside it and count in full. A part 20
            // wide, a space of 5 and a glyph of 10 give a width of 35 and nothing trailing.
            u.width += u.trailing + g.advance;
            u.trailing = 0.0f;
        }
        open = !breaks[i];
    }
    return units;
}

class LineBuilder {
public:
    LineBuilder(float wrapWidth) : limit_(wrapWidth) {}

    void place(const Unit& u) {
        if (u.kind == UnitKind::Newline) return breakLine(false);
        // The unit's trailing spaces are left out of the test, but add() counts them. With a limit
        // of 100, a line at 60 takes a word of 40 with a space of 5 and stands at 105, so the next
        // word wraps. The small slack absorbs rounding in the summed advances.
        if (width_ + u.width <= limit_ + 1e-3f) return add(u.glyphs);
        if (!current_.empty()) breakLine(true);
        if (u.width <= limit_ + 1e-3f) return add(u.glyphs);
        splitLongWord(u);
    }

    // Closes the line still open, so an empty text gives one empty line and a text ending in a
    // line feed gets an empty last one. The lines are moved out: call it once, at the end.
    std::vector<TextLine> finish() {
        breakLine(false);
        return std::move(lines_);
    }

private:
    void add(const std::vector<Glyph>& gs) {
        for (const Glyph& g : gs) add(g);
    }
    void add(const Glyph& g) {
        // A wrapped line does not start with the spaces that followed the break.
        if (current_.empty() && wrapped_ && isSpace(g.cp)) return;
        current_.push_back(g);
        width_ += g.advance;
    }
    void splitLongWord(const Unit& u) {
        for (const Glyph& g : u.glyphs) {
            // place() has left the line empty before the first glyph. With a limit of 25 and
            // glyphs of 10, each line takes two, as a third would reach 30. The check for an empty
            // line lets a glyph wider than the limit through.
            if (!current_.empty() && width_ + g.advance > limit_ + 1e-3f) breakLine(true);
            add(g);
        }
    }
    void breakLine(bool wrapped) {
        // Spaces before a wrap would only push a centred or right-aligned line off its place.
        if (wrapped)
            while (!current_.empty() && isSpace(current_.back().cp)) current_.pop_back();
        lines_.push_back(makeLine());
        current_.clear();
        width_ = 0.0f;
        wrapped_ = wrapped;
    }
    // Widths are summed again from the glyphs rather than taken from width_, which still counts
    // the spaces that breakLine() removed. A new run starts where the line ends so far: two red
    // glyphs of 10 and a blue one give runs at x 0 and x 20.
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
    int i = static_cast<int>(a);
    // Relies on the order of TextAnchor, three to a row from the top left. MiddleRight is 5: 5 % 3
    // = 2 gives 1.0 across, 5 / 3 = 1 gives 0.5 down.
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

std::string TextLine::plain() const {
    std::string s;
    for (const LineRun& r : runs) s += r.text;
    return s;
}

float TextLayout::height() const {
    size_t shown = lines.size();
    while (shown > 0 && lines[shown - 1].runs.empty()) --shown;
    return lineHeight * static_cast<float>(shown);
}

float TextLayout::width() const {
    float w = 0.0f;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
}

TextLayout layoutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer, int fontSize,
                      float wrapWidth) {
    // A width that is not a number fails the first comparison, so it means no wrapping too.
    bool wraps = wrapWidth > 0.0f && std::isfinite(wrapWidth);
    LineBuilder builder(wraps ? wrapWidth : INFINITY);
    for (const Unit& u : unitsOf(glyphsOf(runs, measurer, fontSize))) builder.place(u);
    TextLayout out;
    out.lines = builder.finish();
    out.lineHeight = measurer.lineHeight(fontSize);
    return out;
}

// `at` must be below s.size(). The length stays 1 until the whole sequence has been read, so after
// a broken one the caller goes on at the very next byte.
char32_t decodeUtf8(std::string_view s, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    length = 1;
    if (b0 < 0x80) return b0;
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || at + static_cast<size_t>(extra) >= s.size()) return 0xFFFD;
    // Keeps the payload bits of the first byte: 5, 4 or 3 of them for 1, 2 or 3 more bytes. E3 81
    // 82 starts with 3, then gives 0xC1 and at last 0x3042.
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
        // With 2 units, "a" followed by U+1F600 stops here: one unit is left and the character
        // needs two, so only "a" is returned.
        if (n > units) break;
        units -= n;
    }
    return s.substr(0, i);
}

}  // namespace eng::ui
