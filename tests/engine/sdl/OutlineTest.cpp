/*
 * Draws outlined and shadowed texts over coloured bands twice, once blending the edge copy by copy
 * and once from an edge prepared in advance, and compares the two pictures pixel by pixel. The
 * frame built by lines() goes through draw() with the switch off and on, and compare() reports the
 * worst channel difference for the check against the case's tolerance. Two further tests drive the
 * text cache through its counters, to see when an edge is prepared again and that prepared edges
 * stay within the byte budget.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sdl/FramePainter.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdl_testing;

namespace {

// Bands of colour under the texts, so that every blend shows in the picture.
std::vector<UiDrawItem> ground(Vec2 screen) {
    constexpr Color kBands[] = {{0.9f, 0.9f, 0.9f, 1.0f}, {0.8f, 0.2f, 0.1f, 1.0f}, {0.1f, 0.5f, 0.9f, 1.0f},
                                {0.3f, 0.3f, 0.3f, 1.0f}};
    std::vector<UiDrawItem> out;
    // The bands split the height evenly: a 320-pixel screen gets four of 80 pixels each.
    const float band = screen.y / static_cast<float>(std::size(kBands));
    for (size_t i = 0; i < std::size(kBands); ++i) {
        UiDrawItem g;
        g.rect = {0.0f, band * static_cast<float>(i), screen.x, band};
        g.color = kBands[i];
        out.push_back(g);
    }
    return out;
}

// One edge style to draw both ways, with the tolerance its comparison is allowed.
struct Edged {
    const char* what;
    TextEffect effect;
    Color edge;
    float distance;
    Color glyphs = Color::white();
    // The most that a channel may differ: where several faint copies overlap, no one blend comes
    // within two levels of all their truncations.
    int levels = 2;
};

// Fields left out keep the defaults above: white glyphs and two levels. The distances cover whole
// pixels, fractions and less than one pixel, since a fraction decides on which pixel a copy lands.
constexpr Edged kEdges[] = {
    {.what = "opaque black outline", .effect = TextEffect::Outline, .edge = Color::black(), .distance = 3.0f},
    {.what = "half-transparent outline",
     .effect = TextEffect::Outline,
     .edge = {0, 0, 0, 0.5f},
     .distance = 2.0f,
     .levels = 3},
    {.what = "the UI's default outline at a fractional distance",
     .effect = TextEffect::Outline,
     .edge = {0, 0, 0, 0.85f},
     .distance = 1.4f},
    {.what = "coloured outline, fading text",
     .effect = TextEffect::Outline,
     .edge = {0.2f, 0.6f, 1.0f, 0.3f},
     .distance = 2.5f,
     .glyphs = {1.0f, 0.9f, 0.2f, 0.3f},
     .levels = 4},
    {.what = "outline under a pixel away", .effect = TextEffect::Outline, .edge = Color::black(), .distance = 0.4f},
    {.what = "opaque shadow", .effect = TextEffect::Shadow, .edge = Color::black(), .distance = 3.0f},
    {.what = "half-transparent shadow, fractional distance",
     .effect = TextEffect::Shadow,
     .edge = {0.1f, 0.0f, 0.3f, 0.5f},
     .distance = 1.7f},
};

// Lines at every eighth of a pixel across and down, and some partly off the screen's top-left
// corner, where the renderer's truncation towards zero packs the copies closer.
std::vector<UiDrawItem> lines(const Edged& e, Vec2 screen) {
    // The bands go in first so that the texts are painted over them.
    std::vector<UiDrawItem> out = ground(screen);
    auto add = [&](Rect box, std::string text) {
        UiDrawItem t;
        t.kind = UiDrawItem::Kind::Text;
        t.text = std::move(text);
        t.rect = box;
        t.fontSize = 22.0f;
        t.color = e.glyphs;
        t.effect = e.effect;
        t.effectColor = e.edge;
        t.effectDistance = e.distance;
        out.push_back(t);
    };
    for (int k = 0; k < 8; ++k) {
        const float f = static_cast<float>(k) / 8.0f;
        // Both coordinates take the same fraction while k picks one of three columns and its own
        // row. For k = 5 the fraction is 0.625, so the box starts at x = 10.625 + 240 = 250.625
        // and y = 12.625 + 170 = 182.625.
        add({10.0f + f + 120.0f * static_cast<float>(k % 3), 12.0f + f + 34.0f * static_cast<float>(k), 200, 30},
            "Wave 95 x" + std::to_string(k));
    }
    add({-0.6f, -0.4f, 200, 30}, "Gems 1250");
    add({-7.3f, 280.7f, 200, 30}, "宝石 250");
    return out;
}

struct Drawn {
    Image picture;
    size_t edgesPrepared = 0;
};

// Works on a new canvas per call, so the returned count belongs to this one frame and no edge is
// left over from the other way of drawing.
Drawn draw(const FrameDesc& f, bool prepared) {
    // The canvas takes the output's size, not the screen's: with side bars the output is wider
    // than the screen.
    const Vec2 out = f.outputPixels();
    SoftwareCanvas canvas(static_cast<int>(out.x), static_cast<int>(out.y), sharedFonts());
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and this
    // function has to return one.
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    // Has to come before paint(), which does the drawing that the switch affects.
    canvas.painter()->usePreparedEdges(prepared);
    canvas.paint(f);
    return {canvas.image(), canvas.painter()->texts().edgesPrepared()};
}

struct Difference {
    int largest = 0;
    int x = -1, y = -1;
    size_t pixels = 0;  // that differ at all
};

// Finds the largest difference in red, green or blue and where it first occurs in row order; alpha
// is left out. Both pictures must have the same size, since b is read at a's coordinates. For
// equal pictures x and y stay at -1.
Difference compare(const Image& a, const Image& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba8 p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (most > 0) ++d.pixels;
            // The count was raised just before, so rebuilding d carries it over instead of losing
            // it.
            if (most > d.largest) d = {most, x, y, d.pixels};
        }
    return d;
}

struct OutlineTest : ::testing::Test {
    void SetUp() override {
        useDummyDrivers();
        // The macro returns from the function it stands in, so it has to be in SetUp() itself;
        // after a skip or a failure there GoogleTest does not run the test body.
        SKIP_WITHOUT_FONT(sharedFonts());
    }
};

// The eight copies composited once round differently from eight blends only where copies
// overlap in their antialiased rims, by a few levels; a copy landing a pixel off would differ by
// a good share of the contrast between the edge and the bands below.
TEST_F(OutlineTest, ALinesPreparedEdgeLandsOnThePixelsOfItsCopiesWithinAFewLevels) {
    for (bool barred : {false, true}) {
        for (const Edged& e : kEdges) {
            SCOPED_TRACE(std::string(e.what) + (barred ? ", landscape output" : ""));
            FrameDesc f;
            f.screenSize = {400, 320};
            if (barred) {
                f.outputSize = {520, 320};
                // The 400-pixel screen sits in the 520-pixel output with a bar of 60 on either
                // side.
                f.screenArea = {60, 0, 400, 320};
            }
            f.ui = lines(e, f.screenSize);
            const Drawn copies = draw(f, false), prepared = draw(f, true);
            EXPECT_EQ(copies.edgesPrepared, 0u);
            // Shows that the switch took effect. Without these two checks a switch that did
            // nothing would compare a picture with itself and pass.
            EXPECT_EQ(prepared.edgesPrepared > 0, e.effect == TextEffect::Outline);
            const Difference d = compare(copies.picture, prepared.picture);
            // The message is built only when the check fails; some pixel has differed by then, so
            // x and y are real coordinates and not -1.
            EXPECT_LE(d.largest, e.levels) << "at " << d.x << ", " << d.y << ": "
                                           << testing::PrintToString(copies.picture.pixel(d.x, d.y))
                                           << " blended copy by copy, "
                                           << testing::PrintToString(prepared.picture.pixel(d.x, d.y))
                                           << " from the prepared edge";
            if (e.effect == TextEffect::Shadow) {
                EXPECT_EQ(d.pixels, 0u) << "a shadow is one copy either way";
            }
        }
    }
}

TEST_F(OutlineTest, AnEdgeIsPreparedOncePerPlacingOfItsCopiesAndAlpha) {
    SoftwareCanvas canvas(300, 100, sharedFonts());
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    UiDrawItem t;
    t.kind = UiDrawItem::Kind::Text;
    t.text = "Score 4200";
    t.rect = {20.0f, 20.0f, 260, 40};
    t.effect = TextEffect::Outline;
    t.effectColor = Color::black();
    t.effectDistance = 1.5f;
    FrameDesc f;
    f.screenSize = {300, 100};
    f.ui = {t};
    const TextCache& cache = canvas.painter()->texts();
    // Applies a change to the one item, paints, and returns how many edges that frame prepared.
    // The changes add up from call to call, so the order of the checks below matters.
    auto prepares = [&](auto change) {
        const size_t before = cache.edgesPrepared();
        change(f.ui[0]);
        canvas.paint(f);
        return cache.edgesPrepared() - before;
    };
    EXPECT_EQ(prepares([](UiDrawItem&) {}), 1u);
    EXPECT_EQ(prepares([](UiDrawItem&) {}), 0u) << "the next frame";
    EXPECT_EQ(prepares([](UiDrawItem& i) { i.rect.x += 7.0f, i.rect.y += 3.0f; }), 0u) << "moved by whole pixels";
    EXPECT_EQ(prepares([](UiDrawItem& i) { i.color = {1, 0, 0, 0.5f}; }), 0u) << "the glyphs' colour";
    // The box now starts at 27.5. With a distance of 1.5 and truncation, copies that had landed at
    // 25 and 28 around 27 land at 26 and 29, which is a different placing.
    EXPECT_EQ(prepares([](UiDrawItem& i) { i.rect.x += 0.5f; }), 1u) << "half a pixel: the copies land 1 and 2 off";
    EXPECT_EQ(prepares([](UiDrawItem& i) { i.effectColor.a = 0.5f; }), 1u) << "the overlaps darken less";
    EXPECT_EQ(prepares([](UiDrawItem& i) { i.effectColor = {0.3f, 0.3f, 0.3f, 0.5f}; }), 1u) << "the edge's colour";
}

TEST_F(OutlineTest, PreparedEdgesShareTheLinesBudget) {
    TextCache cache(nullptr, sharedFonts(), 64 << 10);
    TextCache::EdgeCopies copies;
    // Read in pairs with dy: the eight neighbours of a pixel, without the centre.
    copies.dx = {-1, 0, 1, -1, 1, -1, 0, 1};
    copies.dy = {-1, -1, -1, 0, 0, 1, 1, 1};
    copies.count = 8;
    for (int i = 0; i < 40; ++i) {
        const std::string text = "Wave " + std::to_string(i);
        ASSERT_NE(cache.edge(text, 30, copies), nullptr);
        // Checked after every insertion, so the budget may not be exceeded even for a while.
        EXPECT_LE(cache.bytes(), size_t{64} << 10) << text;
    }
    const size_t prepared = cache.edgesPrepared();
    // The last text of the loop; asking for it again must find the kept edge.
    cache.edge("Wave 39", 30, copies);
    EXPECT_EQ(cache.edgesPrepared(), prepared) << "the newest stayed";
    cache.edge("Wave 0", 30, copies);
    EXPECT_EQ(cache.edgesPrepared(), prepared + 1) << "the oldest went";
}

}  // namespace
