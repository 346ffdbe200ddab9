/*
 * Checks the text code on plain values, with no engine or scene. Markup is parsed into runs of one
 * colour each, and the runs are laid out into lines by a measurer, a font size and a width.
 * Further tests cover the reading of UTF-8, lengths counted in UTF-16 units, and the revision by
 * which a kept layout can tell that its measurer has changed. Expected widths come from the fixed
 * measurer, so each can be worked out by counting glyphs.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace eng;
using namespace eng::ui;

namespace {

constexpr Color kBase = Color::white();
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
// Hex 80 is 128, so the parsed alpha is 128/255, slightly more than a half.
constexpr Color kHalfRed{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};

// A markup string and the runs it must give, in reading order; neighbouring text of one colour is
// a single run.
struct TagCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichText, ColourTagsColourTheirRunsAndMalformedTagsShowAsText) {
    // Tags nest: a closing tag returns to the colour outside it, and pairs with the nearest open
    // one. A tag left without a partner becomes text in the colour around it, as in the last case,
    // where the outer tag is shown and the inner one still colours "b".
    const TagCase cases[] = {
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"a<color=#00FF00FF>12</color>/15", {{"a", kBase}, {"12", kGreen}, {"/15", kBase}}},
        {"<color=#00ff00>12</color>", {{"12", kGreen}}},  // six digits: opaque; either case
        {"<color=#FF000080>x</color>", {{"x", kHalfRed}}},
        {"<COLOR=#FFFF00FF>5000</Color>", {{"5000", kYellow}}},
        {"<color=#00FF00FF>a<color=#FFFF00FF>b</color>c</color>", {{"a", kGreen}, {"b", kYellow}, {"c", kGreen}}},
        {"line1\n<color=#00FF00FF>line2</color>", {{"line1\n", kBase}, {"line2", kGreen}}},
        // damaged markup never loses characters
        {"<color=#12>x</color>", {{"<color=#12>x</color>", kBase}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase}}},
        {"x</color>y", {{"x</color>y", kBase}}},
        {"<color=#00FF00FF>never closed", {{"<color=#00FF00FF>never closed", kBase}}},
        {"<color=#00FF00FF", {{"<color=#00FF00FF", kBase}}},
        {"<col", {{"<col", kBase}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<color=#00FF00FF>a</color></color>", {{"a", kGreen}, {"</color>", kBase}}},
        {"<color=#00FF00FF><color=#FFFF00FF>b</color>", {{"<color=#00FF00FF>", kBase}, {"b", kYellow}}},
    };
    for (const TagCase& c : cases) EXPECT_EQ(parseRichText(c.markup, kBase), c.runs) << c.markup;
}

TEST(RichText, StrippedTextIsWhatThePlayerReads) {
    // Only well-formed colour tags are taken out; "<b>" is not one, so it stays as readable text.
    EXPECT_EQ(stripRichText("Over <color=#00FF00FF>3</color> times <b>"), "Over 3 times <b>");
}

TEST(RichText, HexColoursNeedAHashAndSixOrEightDigits) {
    EXPECT_EQ(parseHexColor("#000000"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(parseHexColor("#FFFFFF00"), (Color{1, 1, 1, 0}));
    // One fault each: no hash, then 5, 7 and 9 digits, then the right length with a space among
    // the digits, then nothing at all.
    for (const char* bad : {"000000", "#00000", "#0000000", "#000000000", "#00 000", ""})
        EXPECT_FALSE(parseHexColor(bad).has_value()) << bad;
}

// With the fixed measurer a glyph of a size-20 font is 10 wide and a line 25 high.
std::vector<std::string> linesOf(const std::string& text, float width, int size = 20) {
    FixedAdvanceMeasurer m;
    std::vector<std::string> out;
    for (const TextLine& l : layoutText({{text, kBase}}, m, size, width).lines) out.push_back(l.plain());
    return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndSplitsWordsLongerThanTheLine) {
    EXPECT_EQ(linesOf("hello world", 55), (Lines{"hello", "world"}));
    // Eleven glyphs are exactly 110 wide: a line that just reaches the limit still fits.
    EXPECT_EQ(linesOf("hello world", 110), (Lines{"hello world"}));
    EXPECT_EQ(linesOf("ab cd ef", 50), (Lines{"ab cd", "ef"}));
    // With no space to break at, the word is cut after each 5 glyphs, leaving 2 for the last line.
    EXPECT_EQ(linesOf("abcdefghijkl", 50), (Lines{"abcde", "fghij", "kl"}));
    EXPECT_EQ(linesOf("a  b", 10), (Lines{"a", "b"})) << "spaces at a break are dropped";
    EXPECT_EQ(linesOf("abc", 5), (Lines{"a", "b", "c"})) << "a line always takes one glyph";
}

TEST(TextLayout, LineBreaksAlwaysBreakAndWithoutAWidthNothingWraps) {
    EXPECT_EQ(linesOf("one\ntwo", 1000), (Lines{"one", "two"}));
    EXPECT_EQ(linesOf("one\n\nthree", 1000), (Lines{"one", "", "three"}));
    EXPECT_EQ(linesOf("one two three four", 0), (Lines{"one two three four"}));
    // A break at the very end opens one more line, which is empty.
    EXPECT_EQ(linesOf("x\n", 0), (Lines{"x", ""}));
}

TEST(TextLayout, CjkTextWrapsBetweenCharacters) {
    // Four glyphs of 10 fill the 40, and the line may break there though the text has no space.
    EXPECT_EQ(linesOf("累计购入飞船", 40), (Lines{"累计购入", "飞船"}));
    EXPECT_EQ(linesOf("剩余 5 次", 50), (Lines{"剩余 5", "次"})) << "the space before a break is dropped too";
}

// Where the plain count of characters would break, the line breaks one opportunity earlier.
TEST(TextLayout, NoLineStartsWithAClosingMarkOrPunctuationAndKatakanaWordsStayWhole) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // In the first case three glyphs fit in 30, but the next line would then start with the comma,
    // so the glyph before it moves down as well. In the fifth, 70 has room for three glyphs of the
    // katakana word after the first four; the word moves down whole and fills its line exactly.
    const Case cases[] = {
        {"一二三、四", 30, {"一二", "三、四"}},
        {"一二三。", 30, {"一二", "三。"}},
        {"「一二」三", 30, {"「一", "二」三"}},
        {"a b !", 30, {"a", "b !"}},
        {"ボタンをダブルクリックする", 70, {"ボタンを", "ダブルクリック", "する"}},
        {"ダブルクリック", 50, {"ダブルクリ", "ック"}},  // longer than the line: split, as nothing else shows it
        {"press twice", 80, {"press", "twice"}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.text;
}

TEST(TextLayout, ColouredRunsKeepTheirColourAcrossAWrapAndMeasureTheirWidth) {
    FixedAdvanceMeasurer m;
    auto runs = parseRichText("Over <color=#00FF00FF>12345 678</color> ok", kBase);
    // "Over 12345" is exactly 100 wide, so the break falls at the space inside the green run,
    // which has to go on in green on the second line.
    TextLayout lay = layoutText(runs, m, 20, 100);
    ASSERT_EQ(lay.lines.size(), 2u);
    EXPECT_EQ(lay.lines[0].plain(), "Over 12345");
    ASSERT_EQ(lay.lines[0].runs.size(), 2u);
    EXPECT_EQ(lay.lines[0].runs[1].color, kGreen);
    // The run starts after the 5 glyphs of "Over ", and its width covers the 5 digits without the
    // space dropped at the break.
    EXPECT_FLOAT_EQ(lay.lines[0].runs[1].x, 50.0f);
    EXPECT_FLOAT_EQ(lay.lines[0].runs[1].width, 50.0f);
    EXPECT_EQ(lay.lines[1].plain(), "678 ok");
    EXPECT_EQ(lay.lines[1].runs[0].color, kGreen);
    EXPECT_FLOAT_EQ(lay.lineHeight, 25.0f);
    EXPECT_FLOAT_EQ(lay.height(), 50.0f);
    // The width is that of the widest line: 100 for the first against 60 for "678 ok".
    EXPECT_FLOAT_EQ(lay.width(), 100.0f);
}

TEST(TextLayout, EmptyLinesAtTheEndTakeNoRoom) {
    FixedAdvanceMeasurer m;
    // Only the height leaves the trailing empty lines out: one line of 25 counts here, and a text
    // of nothing but breaks has height 0.
    EXPECT_FLOAT_EQ(layoutText({{"Not enough GEM.\n\n", kBase}}, m, 20, 1000).height(), 25.0f);
    EXPECT_FLOAT_EQ(layoutText({{"one\n\nthree", kBase}}, m, 20, 1000).height(), 75.0f) << "an empty line between counts";
    EXPECT_FLOAT_EQ(layoutText({{"\n", kBase}}, m, 20, 1000).height(), 0.0f);
}

TEST(TextLayout, BrokenUtf8IsReadOneByteAtATime) {
    size_t len = 0;
    // The first byte announces three but only two are there. The length of 1 lets the caller go on
    // at the very next byte.
    EXPECT_EQ(decodeUtf8("\xE7\xB4", 0, len), 0xFFFDu);
    EXPECT_EQ(len, 1u);
    EXPECT_EQ(decodeUtf8("\xE7\xB4\xAF", 0, len), U'累');
    EXPECT_EQ(len, 3u);
    EXPECT_EQ(linesOf("\xFF\xFE", 1000).at(0), "\xFF\xFE") << "bytes pass through unchanged";
}

TEST(TextLayout, LengthsAndPrefixesCountUtf16UnitsAndNeverCutACharacter) {
    struct Case {
        const char* text;
        size_t length;
        size_t units;
        const char* prefix;
    };
    // A character above U+FFFF takes two units, so the rocket text is 1 + 2 + 1 = 4 long; the long
    // dashes take one each, despite their three bytes. A limit beyond the end gives the whole
    // text.
    const Case cases[] = {
        {"I've", 4, 3, "I'v"},
        {"我在太空", 4, 2, "我在"},
        {"a\n——b", 5, 3, "a\n—"},
        {"x\xF0\x9F\x9A\x80y", 4, 2, "x"},  // U+1F680 is two units: a limit inside it stops before it
        {"x\xF0\x9F\x9A\x80y", 4, 3, "x\xF0\x9F\x9A\x80"},
        {"ab", 2, 10, "ab"},
        {"", 0, 1, ""},
        {"\xE7\xB4", 2, 1, "\xE7"},  // a broken byte is one unit of its own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.length) << c.text;
        EXPECT_EQ(utf16Prefix(c.text, c.units), c.prefix) << c.text << " / " << c.units;
    }
}

// A kept layout is right only while its measurer's revision stays: the revision is the measurer's
// own, and any change to what it measures gives a new one.
TEST(TextMeasurer, EachMeasurerAndEachChangeOfItsMetricsHasARevisionOfItsOwn) {
    FixedAdvanceMeasurer a, b;
    EXPECT_NE(a.revision(), b.revision()) << "two measurers, measuring alike";
    const uint64_t first = a.revision();
    EXPECT_EQ(a.revision(), first) << "nothing changed";
    const FixedAdvanceMeasurer copy = a;
    EXPECT_NE(copy.revision(), first) << "a copy is another measurer";
    // Writing a factor is enough to give a new revision; no further call is needed. It is read
    // after each write, so each change is checked by itself.
    a.advanceFactor = 0.6f;
    const uint64_t wider = a.revision();
    EXPECT_NE(wider, first);
    a.lineFactor = 1.5f;
    EXPECT_NE(a.revision(), wider);
    a.advanceFactor = 0.5f;
    a.lineFactor = 1.25f;
    EXPECT_NE(a.revision(), first) << "metrics set back are still a change, never an old revision again";
}

}  // namespace
