/*
 * Draws texts on the software canvas and judges the pictures by the bounds and colours of their
 * pixels, so that no test depends on the exact shape of a glyph. The fixture shares one font
 * library among its tests, builds text items and paints them on a new canvas. Tests of the caches
 * keep one canvas over several frames instead, count its renders and layouts, and compare its
 * pictures with those of a canvas that has no history. Others check the measurer that the UI lays
 * its texts out with, and the last one what happens without a font.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FramePainter.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using namespace sdl_testing;

namespace {

struct TextTest : ::testing::Test {
    std::shared_ptr<FontLibrary> fonts = sharedFonts();

    void SetUp() override {
        useDummyDrivers();
        // The macro returns from the function it stands in, so it belongs directly in SetUp():
        // GoogleTest does not run the test's body after a skip or a fatal failure here.
        SKIP_WITHOUT_FONT(fonts);
    }

    // Colour, alignment and effect keep their defaults; tests that look for white glyphs rely on
    // the default colour.
    static UiDrawItem textItem(std::string text, Rect box, float size = 24.0f) {
        UiDrawItem t;
        t.kind = UiDrawItem::Kind::Text;
        t.text = std::move(text);
        t.rect = box;
        t.fontSize = size;
        return t;
    }
    // Each call paints on a canvas of its own, so nothing cached by an earlier picture can colour
    // the result; only the fonts are shared.
    Image paintItems(std::vector<UiDrawItem> items, Vec2 screen = {400, 200}) {
        FrameDesc f;
        f.screenSize = screen;
        f.ui = std::move(items);
        return paint(f, fonts);
    }
};

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t at = 0; at < s.size();) {
        size_t n = 1;
        // decodeUtf8 reports through n how many bytes the character took: 1 for a Latin letter, 3
        // for a Chinese one. Moving on by n keeps `at` on the first byte of a character.
        out.push_back(ui::decodeUtf8(s, at, n));
        at += n;
    }
    return out;
}

TEST_F(TextTest, EveryLanguageOfTheGameHasAllItsGlyphsAndDraws) {
    struct Line {
        const char* language;
        std::string text;
    };
    const Line lines[] = {
        {"English", "Wave 12 - Boss incoming!"},
        {"simplified Chinese", "警告：首领即将来袭，复活需要宝石"},
        {"traditional Chinese", "警告：首領即將來襲，復活需要寶石"},
        {"Japanese", "警告：ボスが来る！ひらがなとカタカナ"},
        {"Korean", "경고: 보스가 옵니다! 부활에는 보석이 필요합니다"},
    };
    for (const Line& l : lines) {
        // Lit pixels alone would not prove the glyphs are there, as a font may draw a placeholder
        // box for a character it lacks.
        for (char32_t cp : codePoints(l.text))
            EXPECT_TRUE(fonts->hasGlyph(cp)) << l.language << ": no glyph for U+" << std::hex << uint32_t(cp);
        // The picture is 10 pixels larger than the box on every side, so text that runs over the
        // box lights pixels the bounds below can see.
        Rect box{10, 10, 900, 40};
        Image img = paintItems({textItem(l.text, box)}, {920, 60});
        Bounds b = boundsOf(img, lit);
        EXPECT_GT(b.count, 150) << l.language << " draws pixels";
        EXPECT_GE(b.left, 10) << l.language;
        EXPECT_LE(b.right, 910) << l.language;
        EXPECT_GE(b.top, 10) << l.language;
        EXPECT_LE(b.bottom, 50) << l.language;
    }
    EXPECT_FALSE(fonts->hasGlyph(U'\U0010FFFD')) << "a code point the font lacks reads as missing";
}

TEST_F(TextTest, ColourTagsColourTheirRunAndAreNotShown) {
    UiDrawItem marked = textItem("AB<color=#FF0000FF>CD</color>", {10, 10, 380, 40});
    marked.richText = true;
    Image img = paintItems({marked});
    // The thresholds leave out the dim antialiased rims, which belong clearly to neither colour.
    Bounds white = boundsOf(img, [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    Bounds red = boundsOf(img, [](Rgba8 p) { return p.r > 200 && p.g < 60 && p.b < 60; });
    ASSERT_FALSE(white.empty());
    ASSERT_FALSE(red.empty());
    EXPECT_LT(white.right, red.left) << "AB in white, then CD in red";
    // The same letters without markup give the width to compare with: if the tags were drawn or
    // measured, the red run would end further right.
    UiDrawItem plain = textItem("ABCD", {10, 10, 380, 40});
    Bounds all = boundsOf(paintItems({plain}), lit);
    EXPECT_NEAR(red.right, all.right, 2) << "the tags take no room";
}

TEST_F(TextTest, LongTextWrapsAtTheBoxWidthAndLineBreaksStartNewLines) {
    // The box runs from x 10 to 130, too narrow for the sentence at this size. Lit rows spread
    // over more than 60 pixels, at a font size of 20, can only come from several lines.
    UiDrawItem wrapped = textItem("one two three four five six seven", {10, 10, 120, 180}, 20.0f);
    Bounds w = boundsOf(paintItems({wrapped}), lit);
    EXPECT_LE(w.right, 130);
    EXPECT_GT(w.bottom - w.top, 3 * 20) << "several lines";
    UiDrawItem broken = textItem("one\ntwo", {10, 10, 380, 180}, 20.0f);
    Bounds b = boundsOf(paintItems({broken}), lit);
    EXPECT_GT(b.bottom - b.top, 30);
    EXPECT_LT(b.right - b.left, 60) << "two short lines, not one long one";
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
    UiDrawItem centred = textItem("OK", {0, 0, 400, 200}, 30.0f);
    centred.align = TextAlign::Center;
    centred.valign = TextVAlign::Middle;
    Bounds c = boundsOf(paintItems({centred}), lit);
    // The box is the whole picture, so its centre is (200, 100). The vertical tolerance is wider
    // because the ink of capitals need not sit in the middle of its line.
    EXPECT_NEAR((c.left + c.right) / 2.0f, 200.0f, 3.0f);
    EXPECT_NEAR((c.top + c.bottom) / 2.0f, 100.0f, 6.0f);
    UiDrawItem right = textItem("OK", {0, 0, 400, 200}, 30.0f);
    right.align = TextAlign::Right;
    right.valign = TextVAlign::Bottom;
    Bounds r = boundsOf(paintItems({right}), lit);
    // The last pixel column of a picture 400 wide is 399.
    EXPECT_NEAR(r.right, 399, 4);
    EXPECT_GT(r.bottom, 185);
}

// White glyphs on a light grey box: without an edge nothing dark is drawn; an outline darkens
// all round the glyphs, a shadow only below and to the right of them.
TEST_F(TextTest, AnOutlineOrAShadowIsDrawnUnderTheGlyphsInItsColour) {
    UiDrawItem ground;
    ground.rect = {0, 0, 400, 200};
    // 0.75 is about 191 of 255, which passes neither the white test (above 240) nor the dark one
    // (below 60), so the ground is never counted as glyph or edge.
    ground.color = {0.75f, 0.75f, 0.75f, 1.0f};
    auto paintWith = [&](TextEffect effect) {
        UiDrawItem t = textItem("WIDE", {100, 60, 300, 80}, 48.0f);
        t.effect = effect;
        t.effectColor = Color::black();
        t.effectDistance = 3.0f;
        return paintItems({ground, t});
    };
    auto white = [](Rgba8 p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    auto dark = [](Rgba8 p) { return p.r < 60 && p.g < 60 && p.b < 60; };
    const Image plain = paintWith(TextEffect::None);
    const Bounds glyphs = boundsOf(plain, white);
    ASSERT_FALSE(glyphs.empty());
    // Without an effect nothing is dark, so the dark pixels found below come from the effect
    // alone.
    EXPECT_TRUE(boundsOf(plain, dark).empty());
    const Bounds outline = boundsOf(paintWith(TextEffect::Outline), dark);
    ASSERT_FALSE(outline.empty());
    // The outline reaches effectDistance past the glyphs on all four sides: glyphs that begin at x
    // 110 have their outline begin near 107.
    EXPECT_NEAR(outline.left, glyphs.left - 3, 1);
    EXPECT_NEAR(outline.right, glyphs.right + 3, 1);
    EXPECT_NEAR(outline.top, glyphs.top - 3, 1);
    EXPECT_NEAR(outline.bottom, glyphs.bottom + 3, 1);
    const Image shadowed = paintWith(TextEffect::Shadow);
    const Bounds shadow = boundsOf(shadowed, dark);
    ASSERT_FALSE(shadow.empty());
    // The shadow is shifted right and down, so it sticks out by 3 pixels there, while at the left
    // and top it must not pass the glyphs.
    EXPECT_GE(shadow.left, glyphs.left);
    EXPECT_GE(shadow.top, glyphs.top);
    EXPECT_NEAR(shadow.right, glyphs.right + 3, 1);
    EXPECT_NEAR(shadow.bottom, glyphs.bottom + 3, 1);
    // Only the glyphs' antialiased rims blend with the edge under them.
    EXPECT_GT(boundsOf(shadowed, white).count, glyphs.count * 9 / 10) << "the glyphs stay on top";
}

TEST_F(TextTest, TheMeasurerAgreesWithTheDrawnWidth) {
    SdlTextMeasurer m(fonts);
    for (std::string s : {"Score 123456", "复活需要宝石", "ボスが来る", "보석이 필요합니다"}) {
        float measured = 0.0f;
        // The measurer works one character at a time and TTF_SizeUTF8 on the whole string, so the
        // sums may differ by a little rounding; 2 pixels are allowed over the line.
        for (char32_t cp : codePoints(s)) measured += m.advance(cp, 24);
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts->font(24), s.c_str(), &w, &h);
        EXPECT_NEAR(measured, static_cast<float>(w), 2.0f) << s;
    }
    EXPECT_EQ(m.lineHeight(24), static_cast<float>(TTF_FontLineSkip(fonts->font(24))));
}

TEST_F(TextTest, ALineIsRenderedOnceWhateverItsColour) {
    SoftwareCanvas canvas(400, 200, fonts);
    FrameDesc f;
    f.screenSize = {400, 200};
    // The two items differ only in their place, which must not count when a rendered line is
    // looked up.
    f.ui = {textItem("Gems 250", {10, 10, 380, 40}), textItem("Gems 250", {10, 60, 380, 40})};
    canvas.paint(f);
    size_t first = canvas.painter()->texts().renders();
    EXPECT_EQ(first, 1u) << "the same text at the same size is one line";
    // Colour and alpha are applied when the line is drawn, so five frames in a new
    // half-transparent red add no render.
    f.ui[0].color = {1, 0, 0, 0.5f};
    for (int i = 0; i < 5; ++i) canvas.paint(f);
    EXPECT_EQ(canvas.painter()->texts().renders(), first);
    f.ui[1].text = "Gems 251";
    canvas.paint(f);
    // Only the changed string is rendered; "Gems 250" is still found for the other item.
    EXPECT_EQ(canvas.painter()->texts().renders(), first + 1);
}

// A label that keeps its colour is drawn from a copy of its line in that colour, and its outline
// in its own: frame after frame the picture is the tinted one within the plain blend's rounding,
// and a new colour shows at once.
TEST_F(TextTest, ALabelInAHeldColourLooksAsTheTintedLineAndANewColourShowsAtOnce) {
    auto frameIn = [&](Color c) {
        FrameDesc f;
        f.screenSize = {400, 200};
        UiDrawItem t = textItem("COMBO 12", {10, 10, 380, 80}, 40.0f);
        t.color = c;
        t.effect = TextEffect::Outline;
        t.effectColor = {0.1f, 0.2f, 0.9f, 1.0f};
        f.ui = {t};
        return f;
    };
    const Color orange{1.0f, 0.72f, 0.25f, 1.0f}, faded{0.3f, 1.0f, 0.5f, 0.6f};
    // The references come from canvases that have painted a single frame, so no colour can have
    // been held in them.
    const Image orangeOnce = paint(frameIn(orange), fonts), fadedOnce = paint(frameIn(faded), fonts);
    SoftwareCanvas canvas(400, 200, fonts);
    // One canvas paints all the rows in order. Repeating a colour lets the painter use its held
    // copy; the switch to another colour and back shows that a copy is not used for the wrong
    // colour. The references are passed as pointers to avoid copying the images.
    for (const auto& [what, colour, once] : {std::tuple{"orange", orange, &orangeOnce},
                                             {"orange held", orange, &orangeOnce},
                                             {"orange held again", orange, &orangeOnce},
                                             {"another colour", faded, &fadedOnce},
                                             {"that colour held", faded, &fadedOnce},
                                             {"orange after it", orange, &orangeOnce}}) {
        canvas.paint(frameIn(colour));
        const Image img = canvas.image();
        const std::vector<uint8_t>& now = img.bytes();
        ASSERT_EQ(now.size(), once->bytes().size());
        int most = 0;
        // The largest difference over all bytes counts, so one wrong pixel is enough to fail; an
        // average would hide it.
        for (size_t i = 0; i < now.size(); ++i) most = std::max(most, std::abs(int{now[i]} - int{once->bytes()[i]}));
        EXPECT_LE(most, 2) << what;
    }
}

// Frame after frame a painter draws what a painter that never saw the frames before draws, while
// it lays out only the texts whose inputs changed and keeps only the last frame's layouts.
TEST_F(TextTest, ATextsLinesAreKeptWhileItsInputsStayAndLaidOutAgainWhenOneChanges) {
    // The steps below capture this frame by reference and change it in place, so the changes add
    // up: the box stays narrow after the step that narrows it.
    FrameDesc f;
    f.screenSize = {400, 200};
    f.ui = {textItem("Wave 12: the boss is coming", {10, 10, 380, 40}),
            textItem("Gems <color=#00FF00FF>250</color>", {10, 120, 380, 40})};
    f.ui[1].richText = true;
    struct Step {
        const char* what;
        std::function<void()> change;
        uint64_t laidOut;
    };
    // laidOut is the number of texts that must be laid out in that step's frame. The first frame
    // needs both and an unchanged one none. Removing a text costs nothing but drops its layout, so
    // when it is back it has to be laid out again.
    const Step steps[] = {
        {"the first frame", [] {}, 2},
        {"the same frame", [] {}, 0},
        {"the text", [&] { f.ui[0].text = "Wave 13: the boss is coming"; }, 1},
        {"the box narrower, so it wraps", [&] { f.ui[0].rect.width = 150; }, 1},
        {"the font size", [&] { f.ui[0].fontSize = 20.0f; }, 1},
        {"the colour", [&] { f.ui[1].color = {1.0f, 1.0f, 1.0f, 0.5f}; }, 1},
        {"the markup switched off", [&] { f.ui[1].richText = false; }, 1},
        {"a text gone", [&] { f.ui.pop_back(); }, 0},
        {"it is back", [&] { f.ui.push_back(textItem("Gems 250", {10, 120, 380, 40})); }, 1},
    };
    SoftwareCanvas canvas(400, 200, fonts);
    for (const Step& s : steps) {
        s.change();
        // layoutsMade() counts over the painter's whole life, so a step is judged by the
        // difference.
        const uint64_t before = canvas.painter()->layoutsMade();
        canvas.paint(f);
        EXPECT_EQ(canvas.painter()->layoutsMade() - before, s.laidOut) << s.what;
        // A layout not used in the latest frame must go: with one text removed, one layout is left
        // and not two.
        EXPECT_EQ(canvas.painter()->keptLayouts(), f.ui.size()) << s.what;
        const std::vector<uint8_t> now = canvas.image().bytes(), fresh = paint(f, fonts).bytes();
        ASSERT_EQ(now.size(), fresh.size());
        int most = 0;  // a colour held over frames is blended from its own copy, within rounding
        for (size_t i = 0; i < now.size(); ++i) most = std::max(most, std::abs(int{now[i]} - int{fresh[i]}));
        EXPECT_LE(most, 2) << s.what;
    }
}

TEST_F(TextTest, TheCacheLetsTheLeastRecentlyUsedLinesGo) {
    // The last argument allows two lines. The second use of "a" leaves "b" as the oldest, so "c"
    // pushes "b" out.
    TextCache cache(nullptr, fonts, TextCache::kDefaultMaxBytes, 2);
    cache.line("a", 20);
    cache.line("b", 20);
    cache.line("a", 20);  // a is now the most recent
    cache.line("c", 20);
    EXPECT_EQ(cache.size(), 2u);
    size_t renders = cache.renders();
    // "a" has to be asked for before "b": rendering "b" again pushes out the oldest line, which
    // would be "a" without this use.
    cache.line("a", 20);
    EXPECT_EQ(cache.renders(), renders) << "a stayed";
    cache.line("b", 20);
    EXPECT_EQ(cache.renders(), renders + 1) << "b went";
}

TEST_F(TextTest, DeveloperLabelsAreDrawnInTheirBoxOnTop) {
    FrameDesc f = worldFrame(Color::white());
    f.screenSize = {200, 200};
    // The box covers x 10 to 160 and y 10 to 34. The pixel at (155, 30) is near its lower right
    // corner, beyond the end of the short text, so it shows the box itself.
    f.labels.push_back({{10, 10, 150, 24}, "fps 60"});
    Image img = paint(f, fonts);
    EXPECT_LT(img.pixel(155, 30).r, 120) << "a dark box over the white background";
    EXPECT_EQ(img.pixel(100, 100), (Rgba8{255, 255, 255, 255})) << "the world shows around the label";
    int litInBox = 0;
    // The loops stay 2 pixels inside the box, so the white world around it cannot be counted as
    // text.
    for (int y = 12; y < 32; ++y)
        for (int x = 12; x < 158; ++x) litInBox += img.pixel(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(litInBox, 30) << "white text inside the dark box";
}

TEST_F(TextTest, TheUiModulesTextsAreDrawnWithTheFontsMetrics) {
    Screen::reset();
    Engine engine;
    engine.addModule<Input>();
    engine.addModule<ui::UI>();
    Renderer* renderer = engine.addModule<Renderer>();
    // Asserted because otherwise the UI would lay the text out with its fixed-advance metrics and
    // the positions below would mean nothing.
    ASSERT_TRUE(installTextMeasurer(engine, fonts));
    GameObject* canvasObj = engine.createObject("Canvas");
    canvasObj->addComponent<ui::Canvas>();
    GameObject* label = engine.createObject("Label", canvasObj);
    auto& rt = ui::RectTransform::of(*label);
    // Both anchors are the canvas's top left corner, with y pointing up. A label 600 x 200 centred
    // 320 to the right and 120 below it covers 20 to 620 across and 20 to 220 down.
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.0f, 1.0f};
    rt.sizeDelta = {600, 200};
    rt.setAnchoredPosition({320, -120});
    auto* text = label->addComponent<ui::Text>();
    text->text = "宝石 <color=#00FF00FF>+100</color>";
    text->fontSize = 48;
    engine.step();
    FrameDesc f = renderer->buildFrame(engine);
    ASSERT_FALSE(f.ui.empty());
    Image img = paint(f, fonts);
    Bounds green = boundsOf(img, [](Rgba8 p) { return p.g > 200 && p.r < 80; });
    Bounds white = boundsOf(img, [](Rgba8 p) { return p.r > 200 && p.g > 200; });
    ASSERT_FALSE(green.empty());
    ASSERT_FALSE(white.empty());
    EXPECT_LT(white.right, green.left);
    EXPECT_GE(white.left, 20) << "inside the label's box (20..620 across)";
    EXPECT_LE(green.right, 620);
    // The tops may differ by some pixels because the characters are not equally tall; a second
    // line at size 48 would be much further down.
    EXPECT_NEAR(green.top, white.top, 12) << "on one line";
}

// A plain TEST and not one of the fixture's, so it runs on machines without the font too.
TEST(TextWithoutTheFont, IsSkippedWithAMessageNamingThePackage) {
    testing_support::LogCapture log;
    auto missing = std::make_shared<FontLibrary>(std::nullopt);
    EXPECT_FALSE(missing->available());
    EXPECT_EQ(log.count("fonts-wqy-microhei"), 1u);
    // Without a font the lookups answer null and 0, and the message has been logged just once by
    // then.
    EXPECT_EQ(missing->font(24), nullptr);
    EXPECT_EQ(missing->advance(U'A', 24), 0.0f);
    // Here a place is given but cannot be opened, and problem() must name the path.
    auto broken = std::make_shared<FontLibrary>(FontLibrary::Location{"/nonexistent/font.ttc", 0});
    EXPECT_FALSE(broken->available());
    EXPECT_NE(broken->problem().find("/nonexistent/font.ttc"), std::string::npos);

    FrameDesc f = worldFrame();
    UiDrawItem t;
    t.kind = UiDrawItem::Kind::Text;
    t.text = "Game over";
    t.rect = {0, 0, 200, 50};
    f.ui.push_back(t);
    f.labels.push_back({{0, 100, 100, 20}, "dev"});
    Image img = paint(f, missing);
    // The pixel lies inside the text's box and shows the camera's background: a blue of 0.2 is 51
    // of 255.
    EXPECT_EQ(img.pixel(20, 20), (Rgba8{0, 0, 51, 255})) << "the text is not drawn; the rest is";

    Engine engine;
    engine.addModule<ui::UI>();
    EXPECT_FALSE(installTextMeasurer(engine, missing)) << "the UI keeps its fixed-advance metrics";
}

}  // namespace
