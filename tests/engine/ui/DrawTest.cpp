/*
 * Checks what the UI hands over for drawing: which items, in what order, with which text, colours,
 * rectangles and effects. The tests place elements on the fixture's canvas, then collect the draw
 * items directly, ask a text for its layout, or step the engine and read the result. Expected
 * positions are pixels with y down, worked out from the box and the measurer's glyph and line
 * sizes. Two measurers of the file's own serve the tests where rounding to whole pixels or the
 * number of measurements matters.
 */
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace ui_testing {
namespace {

struct DrawTest : UiFixture {
    // Collects afresh on each call and steps no frame, so a field changed just before shows in the
    // result.
    std::vector<UiDrawItem> items() {
        std::vector<UiDrawItem> out;
        ui->collectDrawItems(out);
        return out;
    }
    // At scale 1 the upper-left default puts the first line at the box's top left corner, so a
    // line's y is the top plus 25 for each line above it.
    Text* label(Vec2 centre, Vec2 size, std::string s, TextAnchor a = TextAnchor::UpperLeft) {
        auto* t = box("label", centre, size)->addComponent<Text>();
        t->text = std::move(s);
        t->fontSize = 20;  // glyphs 10 wide, lines 25 high with the fixed measurer
        t->alignment = a;
        return t;
    }
};

TEST_F(DrawTest, ATextIsDrawnAsPlacedRunsOfOneColourEach) {
    label({540, 960}, {100, 100}, "Over <color=#00FF00FF>12</color>\nok", TextAnchor::MiddleCenter);
    auto it = items();
    ASSERT_EQ(it.size(), 3u);
    EXPECT_EQ(it[0].text, "Over ");
    EXPECT_EQ(it[1].text, "12");
    EXPECT_EQ(it[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(it[2].text, "ok");
    for (const UiDrawItem& i : it) {
        EXPECT_EQ(i.kind, UiDrawItem::Kind::Text);
        EXPECT_FALSE(i.richText) << "the tags are already taken out";
        EXPECT_FLOAT_EQ(i.fontSize, 20.0f);
    }
    // Two lines of 25 in a box 100 high, centred: the block starts 25 below the top (910).
    EXPECT_FLOAT_EQ(it[0].rect.y, 935.0f);
    // "Over 12" is 7 glyphs, 70 wide, so it starts 15 in from the left edge 490, at 505. The
    // second run follows the 5 glyphs of "Over ", and "ok", 20 wide, starts 40 in, at 530.
    EXPECT_FLOAT_EQ(it[0].rect.x, 490.0f + (100.0f - 70.0f) / 2.0f);
    EXPECT_FLOAT_EQ(it[1].rect.x, it[0].rect.x + 50.0f);
    EXPECT_FLOAT_EQ(it[2].rect.y, 960.0f);
    EXPECT_FLOAT_EQ(it[2].rect.x, 530.0f);
}

TEST_F(DrawTest, TextWrapsAtItsRectangleAndFadesWithItsAlphaTagsIncluded) {
    // "one two" would be 70 wide in a box of 60, so each word takes a line and the spaces at the
    // breaks go.
    Text* t = label({540, 960}, {60, 100}, "one two <color=#FF0000FF>three</color>");
    t->color.a = 0.5f;
    auto it = items();
    ASSERT_EQ(it.size(), 3u);
    EXPECT_EQ(it[0].text, "one");
    EXPECT_EQ(it[1].text, "two");
    EXPECT_EQ(it[2].text, "three");
    EXPECT_FLOAT_EQ(it[2].rect.y, 910.0f + 50.0f);
    // The tag's alpha of FF is multiplied by the text's 0.5 and does not replace it.
    EXPECT_EQ(it[2].color, (Color{1, 0, 0, 0.5f}));
    // Unwrapped, the text is one line, but the change of colour still splits it into two items.
    t->wrap = false;
    EXPECT_EQ(items().size(), 2u);
}

TEST_F(DrawTest, ATextThatFitsItsHeightGrowsWithItsLines) {
    Text* t = label({540, 960}, {60, 10}, "one two three");
    t->fitHeight = true;
    // The height is fitted during a frame: three lines of 25 replace the 10 the box was given.
    engine.step();
    EXPECT_FLOAT_EQ(t->rectTransform().size().y, 75.0f);
}

TEST_F(DrawTest, AScaledCanvasScalesFontsAndFilledImagesShowTheirShare) {
    canvas->scaleFactor = 2.0f;
    label({540, 960}, {100, 100}, "x");
    ui::Image* bar = image("bar", {540, 1500}, {200, 20});
    bar->filled = true;
    bar->fillAmount = 0.25f;
    auto it = items();
    ASSERT_EQ(it.size(), 2u);
    EXPECT_FLOAT_EQ(it[0].fontSize, 40.0f);
    EXPECT_EQ(it[1].kind, UiDrawItem::Kind::Image);
    EXPECT_FLOAT_EQ(it[1].rect.width, 100.0f) << "a quarter of 200, times 2";
    bar->fillAmount = 0.0f;
    EXPECT_EQ(items().size(), 1u) << "an empty bar draws nothing";
}

// A font whose glyphs round up to whole pixels, as a real one does at small sizes.
struct RoundingMeasurer : TextMeasurer {
    // Rounding up keeps widths from growing in step with the size: 0.45 x 21 = 9.45 gives 10,
    // while 0.45 x 7 = 3.15 gives 4. A width measured at one size therefore can't simply be scaled
    // to another.
    float advance(char32_t, int fontSize) const override { return std::ceil(0.45f * static_cast<float>(fontSize)); }
    float lineHeight(int fontSize) const override { return static_cast<float>(fontSize); }
};

TEST_F(DrawTest, ATextOnAScaledCanvasIsMeasuredAtTheSizeItIsDrawnAt) {
    ui->setMeasurer(std::make_unique<RoundingMeasurer>());
    // At the canvas's size 21 a glyph is 10 wide and ten fit in 100; drawn at 7 pixels, each is 4,
    // which is 12 in the canvas's units, so only eight fit.
    Text* t = label({540, 960}, {100, 100}, "aaaaaaaaaa");
    // Still at size 20 and scale 1 here: a glyph is 9 wide, so ten take 90 and fit on one line.
    EXPECT_EQ(t->layout(ui->measurer()).lines.size(), 1u);
    t->fontSize = 21;
    canvas->scaleFactor = 1.0f / 3.0f;
    const TextLayout lay = t->layout(ui->measurer());
    ASSERT_EQ(lay.lines.size(), 2u);
    EXPECT_EQ(lay.lines[0].plain(), "aaaaaaaa");
    // Eight glyphs of 12 take 96; a ninth would reach 108. The line height is 7 at the drawn size,
    // times 3 in the canvas's units.
    EXPECT_FLOAT_EQ(lay.lines[0].width, 96.0f);
    EXPECT_FLOAT_EQ(lay.lineHeight, 21.0f);
}

// Counts what it is asked; its metrics can change, as a font swapped in would change them. Its
// glyphs round up to whole pixels, so a text drawn smaller measures otherwise.
struct CountingMeasurer : TextMeasurer {
    // Mutable because the measuring methods are const; it counts glyph and line height questions
    // alike.
    mutable int asked = 0;
    float wide = 0.5f;
    float advance(char32_t, int fontSize) const override {
        return ++asked, std::ceil(wide * static_cast<float>(fontSize));
    }
    float lineHeight(int fontSize) const override { return ++asked, 1.25f * static_cast<float>(fontSize); }
    // The new width is reported through changed(); without that a text would keep the layout made
    // with the old one.
    void widen(float w) {
        wide = w;
        changed();
    }
};

// Compares two layouts run by run. The size checks are ASSERTs because the loops index both sides;
// a failed one leaves only this function, and the calling test goes on.
void expectSameLayout(const TextLayout& a, const TextLayout& b, const std::string& what) {
    EXPECT_FLOAT_EQ(a.lineHeight, b.lineHeight) << what;
    ASSERT_EQ(a.lines.size(), b.lines.size()) << what;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        ASSERT_EQ(a.lines[i].runs.size(), b.lines[i].runs.size()) << what << ", line " << i;
        for (size_t k = 0; k < a.lines[i].runs.size(); ++k) {
            const LineRun &x = a.lines[i].runs[k], &y = b.lines[i].runs[k];
            EXPECT_EQ(x.text, y.text) << what;
            EXPECT_EQ(x.color, y.color) << what;
            EXPECT_FLOAT_EQ(x.x, y.x) << what;
            EXPECT_FLOAT_EQ(x.width, y.width) << what;
        }
    }
}

TEST_F(DrawTest, ATextKeepsItsLayoutUntilOneOfItsInputsChanges) {
    auto owned = std::make_unique<CountingMeasurer>();
    // Taken before ownership moves to the UI, so the test can still read the counter.
    CountingMeasurer* m = owned.get();
    ui->setMeasurer(std::move(owned));
    Text* t = label({540, 960}, {100, 100}, "Over <color=#00FF00FF>12</color> and more words");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, each applied on top of those before it, so their order counts: the wrap
    // width, for one, has to change while wrapping is still on.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the text", [&] { t->text = "Over <color=#00FF00FF>13</color> and more words"; }},
        {"the markup switched off", [&] { t->richText = false; }},
        {"the colour", [&] { t->color = {1.0f, 1.0f, 1.0f, 0.5f}; }},
        {"the font size", [&] { t->fontSize = 16; }},
        {"the wrap width", [&] { RectTransform::of(t->gameObject()).sizeDelta.x = 140.0f; }},
        {"wrapping switched off", [&] { t->wrap = false; }},
        {"the canvas's factor", [&] { canvas->scaleFactor = 1.0f / 3.0f; }},
        {"the measurer's metrics", [&] { m->widen(0.6f); }},
        {"another measurer", [&] {
             auto next = std::make_unique<CountingMeasurer>();
             next->wide = 0.55f;
             m = next.get();
             ui->setMeasurer(std::move(next));
         }},
    };
    for (const Change& c : changes) {
        // The first call brings the layout up to date, so the second, counted from 0, must ask the
        // measurer nothing.
        items();
        m->asked = 0;
        items();
        EXPECT_EQ(m->asked, 0) << "an unchanged text is not measured again, before " << c.what;
        const uint64_t made = t->layoutsMade();
        c.apply();
        const std::vector<UiDrawItem> drawn = items();
        // One change costs exactly one new layout. That holds for the colour too, since the runs
        // of a layout carry their colours.
        EXPECT_EQ(t->layoutsMade(), made + (std::string(c.what) == "nothing" ? 0 : 1)) << c.what;
        // The layout a text that never had one gives with the same inputs.
        Text* twin = label({540, 960}, RectTransform::of(t->gameObject()).sizeDelta, t->text);
        // The twin needs each input that the changes above touch on the text itself; a new kind of
        // change there needs its copy here.
        twin->richText = t->richText;
        twin->color = t->color;
        twin->fontSize = t->fontSize;
        twin->wrap = t->wrap;
        expectSameLayout(t->layout(ui->measurer()), twin->layout(ui->measurer()), c.what);
        ASSERT_FALSE(drawn.empty()) << c.what;
        EXPECT_EQ(drawn.front().text, t->layout(ui->measurer()).lines.front().runs.front().text) << c.what;
        // Switched off so that the next round's items come from the first text alone.
        twin->gameObject().setActive(false);
    }
}

TEST_F(DrawTest, ATextsOutlineGoesWithItsItemsScaledAndFadedWithIt) {
    canvas->scaleFactor = 0.5f;
    Text* t = label({540, 960}, {100, 100}, "ab <color=#FF0000FF>cd</color>");
    EXPECT_EQ(items()[0].effect, TextEffect::None);
    t->effect = TextEffect::Outline;
    t->effectColor = {0.0f, 0.0f, 0.0f, 0.8f};
    t->effectDistance = 4.0f;
    t->color.a = 0.5f;
    auto it = items();
    ASSERT_EQ(it.size(), 2u);
    // The distance 4 at factor 0.5 becomes 2, and the outline's alpha 0.8 times the text's 0.5
    // gives 0.4.
    for (const UiDrawItem& i : it) {
        EXPECT_EQ(i.effect, TextEffect::Outline);
        EXPECT_FLOAT_EQ(i.effectDistance, 2.0f);
        EXPECT_FLOAT_EQ(i.effectColor.a, 0.4f);
    }
    t->color.a = 0.0f;
    for (const UiDrawItem& i : items()) EXPECT_EQ(i.effect, TextEffect::None) << "a faded-out text leaves no edge";
}

TEST_F(DrawTest, TurnedElementsCarryTheirAngle) {
    ui::Image* img = image("arrow", {540, 960}, {200, 100});
    img->gameObject().transform().setLocalRotation(90.0f);
    auto it = items();
    ASSERT_EQ(it.size(), 1u);
    EXPECT_NEAR(it[0].rotation, 90.0f, 1e-4f);
    // The rectangle is the unturned one, from 540 - 100 and 960 - 50, with the angle beside it.
    // Bounds of the turned shape would be 100 wide and 200 high.
    expectNear(it[0].rect, {440, 910, 200, 100});
}

TEST_F(DrawTest, TheRendererGetsTheUiInCanvasOrderAndButtonsShowTheirPress) {
    auto backend = std::make_unique<RecordingRenderBackend>();
    RecordingRenderBackend* rec = backend.get();
    engine.addModule<Renderer>(std::move(backend));
    // Its image is made before the button yet drawn after it: sorting order 3 comes after the
    // fixture canvas's 0, whatever was created first.
    Canvas* top = makeCanvas("top", 3);
    image("over", {540, 960}, {100, 100}, &top->gameObject())->color = {0, 0, 1, 1};
    int clicks = 0;
    Button* b = button("under", {540, 960}, {300, 300}, &clicks);
    // x 400 lies within the button (390 to 690) but left of the upper image (490 to 590), so the
    // press reaches the button. The call also steps the frame that fills rec->last.
    down({400, 960});
    ASSERT_EQ(rec->last.ui.size(), 2u);
    EXPECT_EQ(rec->last.ui[0].color, b->pressedColor);
    EXPECT_EQ(rec->last.ui[1].color, (Color{0, 0, 1, 1}));
    up({400, 960});
    EXPECT_EQ(rec->last.ui[0].color, Color::white());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_testing
