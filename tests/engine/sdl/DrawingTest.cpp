/*
 * Paints small frames through the SDL painter on a software canvas and checks single pixels,
 * coloured bounds and the painter's cache counts. A test fills a FrameDesc with world items, UI
 * items or both, paints it and reads the result back as an Image. Where a fresh canvas is enough
 * the paint() helper does this in one call; tests about leftovers, caching or ageing keep one
 * SoftwareCanvas over many frames, since the state they check lives in that canvas and its
 * painter. In those tests the order of the paint calls is part of the test. Edge bleeding and
 * silhouettes are checked on bare images without a canvas.
 */
#include <gtest/gtest.h>

#include "engine/sdl/FramePainter.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/engine/support/TempFolder.h"

using namespace eng;
using namespace sdl_testing;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
// The colour expected wherever a default worldFrame() shows no item. Blend results further down
// depend on it: half-faded over it, the blue channel is 51 x 0.5, about 26.
constexpr Rgba8 kBackground{0, 0, 51, 255};
// Expected where no camera draws: outside a viewport, in the bars beside the screen, and behind
// frames that hold UI items alone.
constexpr Rgba8 kBlack{0, 0, 0, 255};

// A frame of one colour, as what an earlier frame left on the canvas.
void paintAll(SoftwareCanvas& canvas, Vec2 size, Color color) {
    FrameDesc f;
    f.screenSize = size;
    // No sprite is set, so the box is filled with the plain colour.
    UiDrawItem everywhere;
    everywhere.rect = {0, 0, size.x, size.y};
    everywhere.color = color;
    f.ui = {everywhere};
    // The pixels stay on the caller's canvas, so the next frame painted there must cover or clear
    // them.
    canvas.paint(f);
}

struct DrawingTest : ::testing::Test {
    // Runs before each test body, so the drivers are chosen before a test creates its first
    // canvas.
    void SetUp() override { useDummyDrivers(); }
};

TEST_F(DrawingTest, SpritesLandWhereTheCameraPutsTheirPivots) {
    FrameDesc f = worldFrame();
    // The default frame shows 100 pixels a unit with world (0, 0) at pixel (100, 100). World y
    // points up and pixel rows count down, so (-0.5, 0.5) lands at (100 - 50, 100 - 50) = (50,
    // 50).
    f.world.push_back(itemAt(solidSprite(20, 20, kRed), {-0.5f, 0.5f}));    // centre pivot
    f.world.push_back(itemAt(solidSprite(20, 20, kGreen), {0.5f, -0.5f}));
    // With its bottom-left corner on pixel (100, 100) the sprite covers columns 100 to 119 and
    // rows 80 to 99. A centred pivot would spread it over 90 to 109 both ways and miss the middle
    // of that area.
    f.world.push_back(itemAt(solidSprite(20, 20, kBlue, {0.0f, 0.0f}), {0.0f, 0.0f}));  // bottom-left pivot
    Image img = paint(f);
    EXPECT_PRED2(near, img.pixel(50, 50), kRed) << "world (-0.5, 0.5) is up and to the left";
    EXPECT_PRED2(near, img.pixel(150, 150), kGreen);
    EXPECT_PRED2(near, img.pixel(110, 90), kBlue) << "a bottom-left pivot grows up and right";
    EXPECT_PRED2(near, img.pixel(90, 110), kBackground);
    EXPECT_PRED2(near, img.pixel(50, 150), kBackground);
    // Bounds are inclusive: 20 pixels centred on 50 run from 40 to 59. That is why sizes elsewhere
    // are right - left + 1, or are compared with one less than the width.
    Bounds red = boundsOf(img, [](Rgba8 p) { return within(p, kRed, 40); });
    EXPECT_NEAR(red.left, 40, 1);
    EXPECT_NEAR(red.right, 59, 1);
    EXPECT_NEAR(red.top, 40, 1);
    EXPECT_NEAR(red.bottom, 59, 1);
}

TEST_F(DrawingTest, LaterItemsCoverEarlierOnes) {
    FrameDesc f = worldFrame();
    f.world.push_back(itemAt(solidSprite(40, 40, kRed), {0, 0}));
    f.world.push_back(itemAt(solidSprite(20, 20, kGreen), {0, 0}));
    Image img = paint(f);
    EXPECT_PRED2(near, img.pixel(100, 100), kGreen);
    // Red covers 80 to 119 and green 90 to 109, so (85, 85) lies in the rim that the later item
    // leaves open.
    EXPECT_PRED2(near, img.pixel(85, 85), kRed);
}

TEST_F(DrawingTest, RotationTurnsCounterClockwiseAboutThePivotAndMirrorsFlipAboutIt) {
    // A bar 40 x 10 pixels held at its left end.
    SpritePtr bar = solidSprite(40, 10, kRed, {0.0f, 0.5f});
    struct Case {
        const char* what;
        float rotation;
        Vec2 scale;
        bool flipX;
        Vec2 inside, outside;  // screen pixels
    };
    // Unturned, the bar covers columns 100 to 139 and rows 95 to 104. Each inside point is 30
    // pixels from the pivot, except for scale 2, where 70 pixels can be reached only if the bar is
    // 80 long. The last row pins the order: the flip comes first and points the bar left, then the
    // quarter turn takes left to down. Turning first would point it up, and a flip in x would
    // leave it there.
    const Case cases[] = {
        {"unturned: to the right", 0.0f, {1, 1}, false, {130, 100}, {70, 100}},
        {"90 degrees: up", 90.0f, {1, 1}, false, {100, 70}, {130, 100}},
        {"-90 degrees: down", -90.0f, {1, 1}, false, {100, 130}, {100, 70}},
        {"flipX: to the left", 0.0f, {1, 1}, true, {70, 100}, {130, 100}},
        {"negative x scale: to the left", 0.0f, {-1, 1}, false, {70, 100}, {130, 100}},
        {"scale 2: twice as long", 0.0f, {2, 1}, false, {170, 100}, {70, 100}},
        {"flipped then turned 90: down", 90.0f, {1, 1}, true, {100, 130}, {100, 70}},
    };
    for (const Case& c : cases) {
        FrameDesc f = worldFrame();
        DrawItem d = itemAt(bar, {0, 0});
        d.rotation = c.rotation;
        d.scale = c.scale;
        d.flipX = c.flipX;
        f.world.push_back(d);
        Image img = paint(f);
        EXPECT_PRED2(near, img.pixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), kRed) << c.what;
        EXPECT_PRED2(near, img.pixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kBackground) << c.what;
    }
}

// White sprites make the result equal the item's colour, so the arithmetic is easy to follow: a
// tint of 0.5 gives 255 x 0.5, about 128, and alpha 0.5 over black gives the same 128 in all three
// channels.
TEST_F(DrawingTest, ColourTintsThePixelsAndAlphaBlendsWithWhatIsBelow) {
    FrameDesc f = worldFrame(Color::black());
    DrawItem tinted = itemAt(solidSprite(20, 20, {255, 255, 255, 255}), {-0.5f, 0});
    tinted.color = {1.0f, 0.5f, 0.0f, 1.0f};
    DrawItem faded = itemAt(solidSprite(20, 20, {255, 255, 255, 255}), {0.5f, 0});
    faded.color = {1.0f, 1.0f, 1.0f, 0.5f};
    f.world = {tinted, faded};
    Image img = paint(f);
    // The inner parentheses are needed: without them the macro would take the commas inside the
    // braces as separators between its arguments. The tolerance of 3 leaves room for rounding in
    // the blend.
    EXPECT_PRED3(within, img.pixel(50, 100), (Rgba8{255, 128, 0, 255}), 3);
    EXPECT_PRED3(within, img.pixel(150, 100), (Rgba8{128, 128, 128, 255}), 3);
}

TEST_F(DrawingTest, FlatColourDrawsTheSpritesSilhouetteInTheColour) {
    SpritePtr disc = discSprite(40, kBlue);
    FrameDesc f = worldFrame();
    DrawItem normal = itemAt(disc, {-0.5f, 0});
    DrawItem flash = itemAt(disc, {0.5f, 0});
    flash.flat = true;
    flash.color = {1.0f, 1.0f, 0.0f, 1.0f};
    f.world = {normal, flash};
    Image img = paint(f);
    EXPECT_PRED2(near, img.pixel(50, 100), kBlue) << "the normal shader shows the sprite's own colour";
    EXPECT_PRED2(near, img.pixel(150, 100), (Rgba8{255, 255, 0, 255})) << "the flash fills the shape";
    // The flashed disc's box starts at (130, 80). This pixel is 18 to the left of and 18 above the
    // centre, about 25 away, so it is outside the radius of 20 but inside the box. A flash that
    // filled the whole box would colour it.
    EXPECT_PRED2(near, img.pixel(132, 82), kBackground) << "the corner outside the disc stays clear";
    // Only yellow passes both limits: blue and the background have neither red nor green, so the
    // normal disc does not widen the bounds.
    Bounds flashed = boundsOf(img, [](Rgba8 p) { return p.r > 128 && p.g > 128; });
    EXPECT_NEAR(flashed.right - flashed.left, 39, 2) << "the silhouette is the disc's size";
    EXPECT_NEAR(flashed.bottom - flashed.top, 39, 2);
}

TEST_F(DrawingTest, ANullSpriteIsAFilledWorldUnitSquare) {
    FrameDesc f = worldFrame();
    DrawItem d;
    // Without a sprite the scale is the size in world units: 0.5 units at 100 pixels a unit is 50
    // pixels.
    d.scale = {0.5f, 0.5f};
    d.color = {0, 1, 0, 1};
    f.world.push_back(d);
    Bounds g = boundsOf(paint(f), [](Rgba8 p) { return within(p, kGreen, 40); });
    EXPECT_NEAR(g.right - g.left + 1, 50, 1);
    EXPECT_NEAR(g.bottom - g.top + 1, 50, 1);
}

TEST_F(DrawingTest, TheWorldIsDrawnInsideTheCamerasViewportOnly) {
    FrameDesc f = worldFrame();
    f.camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: one unit is 100 pixels tall
    DrawItem wide;
    // Centred on column 150 and 400 pixels wide, the bar would run from -50 to 349. Column 60 is
    // therefore within its reach, and it is the viewport's edge at column 100 that keeps it black.
    wide.scale = {4.0f, 0.2f};
    wide.color = {1, 0, 0, 1};
    f.world.push_back(wide);
    Image img = paint(f);
    EXPECT_PRED2(near, img.pixel(20, 20), kBlack) << "outside the viewport the screen stays black";
    EXPECT_PRED2(near, img.pixel(180, 20), kBackground);
    EXPECT_PRED2(near, img.pixel(60, 100), kBlack) << "the sprite is cut at the viewport's edge";
    EXPECT_PRED2(near, img.pixel(150, 100), kRed) << "the viewport's centre is the camera's";
}

TEST_F(DrawingTest, ARaisedViewportMovesThePictureUp) {
    // The camera shake moves the viewport by a fraction of the screen.
    FrameDesc f = worldFrame();
    f.camera->viewport = {0.0f, 0.1f, 1.0f, 1.0f};
    f.world.push_back(itemAt(solidSprite(10, 10, kRed), {0, 0}));
    Bounds red = boundsOf(paint(f), [](Rgba8 p) { return within(p, kRed, 40); });
    // The viewport's y is measured upwards, so 0.1 of 200 pixels moves the centre from row 100 to
    // row 80. The inclusive bounds 75 to 84 average 79.5, which the tolerance of 1 allows.
    EXPECT_NEAR((red.top + red.bottom) / 2.0f, 80.0f, 1.0f);
}

TEST_F(DrawingTest, UiImagesFillTheirBoxTintedAndCutByTheirClip) {
    FrameDesc f;
    f.screenSize = {200, 200};
    UiDrawItem flat;
    // UI boxes are given as left, top, width and height in screen pixels with y pointing down,
    // unlike the world. This one covers columns 10 to 69 and rows 10 to 39.
    flat.rect = {10, 10, 60, 30};
    flat.color = {0, 1, 0, 1};
    UiDrawItem clipped;
    clipped.rect = {10, 100, 60, 30};
    clipped.sprite = solidSprite(8, 8, {255, 255, 255, 255});
    clipped.color = {1, 0, 0, 1};
    // Leaves columns 10 to 29 of a box that reaches to column 69, so (40, 110) is inside the box
    // and black because of the clip alone.
    clipped.clip = Rect{10, 100, 20, 30};
    UiDrawItem turned;
    turned.rect = {120, 140, 60, 10};  // centred at (150, 145)
    // The turn is about the box's centre, so 60 x 10 becomes 10 x 60: columns 145 to 154 and rows
    // 115 to 174. (150, 120) is covered only after the turn and (175, 145) only before it.
    turned.rotation = 90.0f;
    turned.color = {0, 0, 1, 1};
    f.ui = {flat, clipped, turned};
    Image img = paint(f);
    EXPECT_PRED2(near, img.pixel(65, 35), kGreen);
    EXPECT_PRED2(near, img.pixel(75, 35), kBlack);
    EXPECT_PRED2(near, img.pixel(25, 110), kRed);
    EXPECT_PRED2(near, img.pixel(40, 110), kBlack) << "nothing outside the clip";
    EXPECT_PRED2(near, img.pixel(150, 120), kBlue) << "a quarter turn stands the box up";
    EXPECT_PRED2(near, img.pixel(175, 145), kBlack);
}

TEST_F(DrawingTest, AFrameForAnotherScreenSizeIsScaledToTheCanvas) {
    FrameDesc f = worldFrame();
    // The canvas is twice the screen's size each way. The sprite belongs at (25, 25) on the 100 x
    // 100 screen and so appears at (50, 50) on the canvas.
    f.screenSize = {100, 100};
    f.world.push_back(itemAt(solidSprite(10, 10, kRed), {-0.5f, 0.5f}));
    SoftwareCanvas canvas(200, 200, nullptr);
    canvas.paint(f);
    EXPECT_PRED2(near, canvas.image().pixel(50, 50), kRed);
    EXPECT_PRED2(near, canvas.image().pixel(199, 199), kBackground) << "the background covers the whole canvas";
}

// A landscape output of 400 x 200 with the screen, 100 x 200, in its middle: the screen's world
// and UI land in the middle, cut at its edges, and the bars stay black, also where an earlier
// frame drew and where a full-screen backdrop would have spared the clear.
TEST_F(DrawingTest, ALandscapeOutputShowsTheScreenInItsAreaBetweenBlackBars) {
    SoftwareCanvas canvas(400, 200, nullptr);
    // Blue over the whole output first: a bar that the next frame failed to clear would show blue
    // instead of black.
    paintAll(canvas, {400, 200}, {0, 0, 1, 1});

    FrameDesc f = worldFrame();
    f.camera->orthographicSize = 2.0f;  // 200 pixels show four units: 50 pixels a unit
    f.screenSize = {100, 200};
    f.outputSize = {400, 200};
    f.screenArea = {150, 0, 100, 200};
    f.world.push_back(itemAt(solidSprite(400, 400, kRed), {0, 0}));  // 8 units: over the whole screen
    UiDrawItem corner;
    // UI positions count from the screen's corner, not the output's: with the area starting at
    // column 150, this box lands on columns 150 to 159.
    corner.rect = {0, 0, 10, 10};
    corner.color = {0, 1, 0, 1};
    UiDrawItem wide;
    wide.rect = {-1000, 100, 3000, 10};
    wide.color = {0, 1, 0, 1};
    UiDrawItem clipped;
    clipped.rect = {0, 150, 100, 10};
    clipped.color = {0, 1, 0, 1};
    // In the screen's pixels the clip starts at column 50, which is output column 200. So (190,
    // 155), screen column 40, still shows the red world, while (210, 155), screen column 60, is
    // green. Read as output pixels, columns 50 to 99 would lie in the left bar and nothing green
    // would remain.
    clipped.clip = Rect{50, 140, 50, 30};
    f.ui = {corner, wide, clipped};
    canvas.paint(f);
    const Image img = canvas.image();
    EXPECT_PRED2(near, img.pixel(10, 10), kBlack) << "the left bar";
    EXPECT_PRED2(near, img.pixel(390, 190), kBlack) << "the right bar";
    EXPECT_PRED2(near, img.pixel(149, 105), kBlack) << "a box wider than the screen is cut at its edge";
    EXPECT_PRED2(near, img.pixel(250, 105), kBlack);
    EXPECT_PRED2(near, img.pixel(150, 105), kGreen);
    EXPECT_PRED2(near, img.pixel(155, 5), kGreen) << "the screen's corner is the area's";
    EXPECT_PRED2(near, img.pixel(170, 30), kRed) << "the world fills the screen";
    EXPECT_PRED2(near, img.pixel(190, 155), kRed) << "the clip is in the screen's pixels";
    EXPECT_PRED2(near, img.pixel(210, 155), kGreen);
}

// A scrolling backdrop is two opaque tiles that cover the screen between them, which spares the
// clear under them; where they leave a row open, the camera's background shows there, never what
// an earlier frame drew.
TEST_F(DrawingTest, TwoOpaqueTilesCoverTheScreenBetweenThemAndAGapShowsTheBackground) {
    SoftwareCanvas canvas(200, 200, nullptr);
    auto paintOver = [&](float lowerTileY) {
        // Magenta appears nowhere in the frame that follows, so a row that was neither cleared nor
        // covered cannot pass for the background.
        paintAll(canvas, {200, 200}, {1, 0, 1, 1});
        FrameDesc f = worldFrame();
        f.world.push_back(itemAt(solidSprite(200, 120, kRed), {0.0f, 0.4f}));  // rows 0 to 119
        f.world.push_back(itemAt(solidSprite(200, 100, kGreen), {0.0f, lowerTileY}));
        canvas.paint(f);
        return canvas.image();
    };
    const Image covered = paintOver(-0.5f);  // rows 100 to 199, over the first tile's last rows
    EXPECT_PRED2(near, covered.pixel(100, 50), kRed);
    EXPECT_PRED2(near, covered.pixel(100, 110), kGreen);
    EXPECT_PRED2(near, covered.pixel(199, 199), kGreen);
    const Image gap = paintOver(-0.71f);  // rows 121 to 220
    EXPECT_PRED2(near, gap.pixel(100, 119), kRed);
    EXPECT_PRED2(near, gap.pixel(0, 120), kBackground) << "the open row";
    EXPECT_PRED2(near, gap.pixel(199, 120), kBackground);
    EXPECT_PRED2(near, gap.pixel(100, 121), kGreen);
}

TEST_F(DrawingTest, ASpritesPictureIsMadeAndUploadedOnceAndFreedWhenTheSpriteGoes) {
    int made = 0;
    // The sprite makes its picture on demand through this function, which lets the test count the
    // calls. Three frames with two items each are six draws and must still ask for the picture
    // once.
    auto sprite = std::make_shared<const Sprite>("counted", 10, 10, [&made] {
        ++made;
        Image img(10, 10);
        img.fill({255, 0, 0, 255});
        return img;
    });
    SoftwareCanvas canvas(200, 200, nullptr);
    FrameDesc f = worldFrame();
    DrawItem normal = itemAt(sprite, {0, 0});
    DrawItem flash = normal;
    flash.flat = true;
    f.world = {normal, flash};
    for (int i = 0; i < 3; ++i) canvas.paint(f);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(canvas.painter()->sprites().size(), 1u) << "one entry holds both the picture and its silhouette";
    // Four owners keep the sprite alive: the frame's items, the local pointer and the two DrawItem
    // copies. All must let go before sweep(), or the sprite has not gone and its entry has no
    // reason to be dropped.
    f.world.clear();
    sprite.reset();
    normal.sprite.reset();
    flash.sprite.reset();
    canvas.painter()->sprites().sweep();
    EXPECT_EQ(canvas.painter()->sprites().size(), 0u);
}

// Filtering halfway between (200, 100, 50, 255) and a transparent black pixel gives about (100,
// 50, 25, 128), a dark fringe. With the colour copied outwards and alpha left at 0, the same step
// gives (200, 100, 50, 128): softer but not darker. The silhouette must keep alpha too, as the
// shape is held there alone.
TEST_F(DrawingTest, TransparentPixelsTakeTheirNeighboursColourSoFilteredEdgesDoNotDarken) {
    Image img(3, 1);
    img.setPixel(1, 0, {200, 100, 50, 255});
    Image bled = bleedEdges(img);
    EXPECT_EQ(bled.pixel(0, 0), (Rgba8{200, 100, 50, 0}));
    EXPECT_EQ(bled.pixel(1, 0), (Rgba8{200, 100, 50, 255}));
    Image white = SpriteTextures::silhouetteOf(bled);
    EXPECT_EQ(white.pixel(0, 0), (Rgba8{255, 255, 255, 0}));
    EXPECT_EQ(white.pixel(1, 0), (Rgba8{255, 255, 255, 255}));
}

TEST_F(DrawingTest, AScreenshotOfATestFrameIsWrittenAsAPng) {
    FrameDesc f = worldFrame();
    f.world.push_back(itemAt(discSprite(60, kRed), {0, 0}));
    std::string path = testing_support::scratchDir() + "sdl-screenshot-test.png";
    std::string error;
    ASSERT_TRUE(writeScreenshot(f, path, nullptr, error)) << error;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char head[8] = {};
    EXPECT_EQ(std::fread(head, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are the letters
    // PNG.
    EXPECT_EQ(head[1], 'P');
    std::remove(path.c_str());
    // A path that cannot be opened must be reported through the return value.
    EXPECT_FALSE(writeScreenshot(f, "/nonexistent-folder/shot.png", nullptr, error));
}

// 20 x 20 pixels: the left half red, the right half green, so a mirror shows.
SpritePtr halvesSprite() {
    auto img = std::make_shared<Image>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) img->setPixel(x, y, x < 10 ? kRed : kGreen);
    return std::make_shared<const Sprite>("halves", img);
}

// The same sprite at the same size, frame after frame on one canvas: whatever was kept from an
// earlier frame, each frame shows its own flash, tint, fade and mirror. A tint held for a few
// frames is drawn from a copy with the tint in its pixels: it looks as the tinted blend did, and
// the next tint shows at once, never the copy of the last one.
TEST_F(DrawingTest, EachFrameShowsItsOwnFlashTintFadeAndMirrorOfTheSameSprite) {
    SpritePtr halves = halvesSprite();
    struct Case {
        const char* what;
        bool flat;
        bool flipX;
        Color color;
        Rgba8 left, right;  // at screen (95, 100) and (105, 100)
    };
    // Expected values are sprite x colour x alpha + background x (1 - alpha). At alpha 0.35 red is
    // 255 x 0.35, about 89, and blue is 51 x 0.65, about 33. The order of the rows matters, since
    // each runs on what the rows before it left in the painter; repeated rows are there so that a
    // tint is held long enough to be drawn from a copy.
    const Case cases[] = {
        {"plain", false, false, Color::white(), kRed, kGreen},
        {"hit flash", true, false, {1.0f, 1.0f, 0.0f, 1.0f}, {255, 255, 0, 255}, {255, 255, 0, 255}},
        {"plain again after the flash", false, false, Color::white(), kRed, kGreen},
        {"tinted", false, false, {0.5f, 0.5f, 1.0f, 1.0f}, {128, 0, 0, 255}, {0, 128, 0, 255}},
        {"half faded over the background", false, false, {1.0f, 1.0f, 1.0f, 0.5f}, {128, 0, 26, 255}, {0, 128, 26, 255}},
        {"mirrored", false, true, Color::white(), kGreen, kRed},
        {"plain again after the mirror", false, false, Color::white(), kRed, kGreen},
        {"faded like the magnet's ring", false, false, {1.0f, 1.0f, 1.0f, 0.35f}, {89, 0, 33, 255}, {0, 89, 33, 255}},
        {"the ring held", false, false, {1.0f, 1.0f, 1.0f, 0.35f}, {89, 0, 33, 255}, {0, 89, 33, 255}},
        {"the ring held again", false, false, {1.0f, 1.0f, 1.0f, 0.35f}, {89, 0, 33, 255}, {0, 89, 33, 255}},
        {"tinted after the held ring", false, false, {0.5f, 0.5f, 1.0f, 1.0f}, {128, 0, 0, 255}, {0, 128, 0, 255}},
        {"the tint held", false, false, {0.5f, 0.5f, 1.0f, 1.0f}, {128, 0, 0, 255}, {0, 128, 0, 255}},
        {"a flash held", true, false, {1.0f, 1.0f, 0.0f, 1.0f}, {255, 255, 0, 255}, {255, 255, 0, 255}},
        {"the flash held again", true, false, {1.0f, 1.0f, 0.0f, 1.0f}, {255, 255, 0, 255}, {255, 255, 0, 255}},
        {"plain after the held ones", false, false, Color::white(), kRed, kGreen},
    };
    // One canvas for all rows: a new one in each pass would start with an empty cache and hide a
    // stale copy.
    SoftwareCanvas canvas(200, 200, nullptr);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    for (const Case& c : cases) {
        FrameDesc f = worldFrame();
        DrawItem d = itemAt(halves, {0, 0});
        d.flat = c.flat;
        d.flipX = c.flipX;
        d.color = c.color;
        f.world = {d};
        canvas.paint(f);
        Image img = canvas.image();
        // The sprite covers columns 90 to 109 and its halves meet at 100, so 95 and 105 are the
        // middles of the halves and 80 is clear of it.
        EXPECT_PRED2(near, img.pixel(95, 100), c.left) << c.what;
        EXPECT_PRED2(near, img.pixel(105, 100), c.right) << c.what;
        EXPECT_PRED2(near, img.pixel(80, 100), kBackground) << c.what;
    }
}

TEST_F(DrawingTest, ASpriteDrawnAtANewSizeIsStretchedAfreshAndUnusedCopiesAreFreed) {
    SpritePtr halves = halvesSprite();
    SoftwareCanvas canvas(200, 200, nullptr);
    FrameDesc f = worldFrame();
    DrawItem d = itemAt(halves, {0, 0});
    f.world = {d};
    canvas.paint(f);
    f.world[0].scale = {3.0f, 3.0f};  // 60 x 60 pixels
    canvas.paint(f);
    Bounds red = boundsOf(canvas.image(), [](Rgba8 p) { return within(p, kRed, 40); });
    // Red is the left half of the sprite: 30 of the 60 columns but all 60 rows.
    EXPECT_NEAR(red.right - red.left + 1, 30, 2) << "the bigger drawing is not the small copy";
    EXPECT_NEAR(red.bottom - red.top + 1, 60, 2);
    EXPECT_EQ(canvas.painter()->sprites().stretchedCount(), 2u);
    f.world[0].scale = {1.0f, 1.0f};
    canvas.paint(f);
    f.world[0].scale = {3.0f, 3.0f};
    canvas.paint(f);
    EXPECT_EQ(canvas.painter()->sprites().stretchedCount(), 2u) << "drawn by turns at two sizes, both are kept";
    // A beam that grows: a new size every frame.
    for (int i = 0; i < 40; ++i) {
        f.world[0].scale = {1.0f, 1.0f + 0.1f * static_cast<float>(i)};
        canvas.paint(f);
    }
    red = boundsOf(canvas.image(), [](Rgba8 p) { return within(p, kRed, 40); });
    EXPECT_NEAR(red.bottom - red.top + 1, 98, 2) << "the last size is drawn";
    EXPECT_LE(canvas.painter()->sprites().stretchedCount(), 4u) << "a copy of every size it passed is not kept";
    f.world.clear();
    // Empty frames let the copies grow old. The test still holds the sprite, so they must go
    // because of their age and not because their sprite went. The extra interval allows for ageing
    // that is not done on every frame.
    for (uint64_t i = 0; i <= SpriteTextures::kStretchedLife + SpriteTextures::kAgeingInterval; ++i) canvas.paint(f);
    EXPECT_EQ(canvas.painter()->sprites().stretchedCount(), 0u);
}

TEST_F(DrawingTest, CopiesPastTheirLifeGiveTheirMemoryBackAFewAFrame) {
    SoftwareCanvas canvas(200, 200, nullptr);
    FrameDesc f = worldFrame();
    // Three copies of a megapixel each: more than a frame gives back.
    for (float size : {51.2f, 51.3f, 51.4f}) {
        DrawItem d = itemAt(solidSprite(20, 20, kRed), {0, 0});
        d.scale = {size, size};
        f.world.push_back(d);
    }
    canvas.paint(f);
    ASSERT_EQ(canvas.painter()->sprites().stretchedCount(), 3u);
    f.world.clear();
    std::vector<size_t> counts;
    for (uint64_t i = 0; i <= SpriteTextures::kStretchedLife + 3 * SpriteTextures::kAgeingInterval; ++i) {
        canvas.paint(f);
        // Records the count only when it changes. Two copies freed in one frame would leave a
        // number out, such as 3, 1, 0, and fail the comparison.
        if (counts.empty() || counts.back() != canvas.painter()->sprites().stretchedCount())
            counts.push_back(canvas.painter()->sprites().stretchedCount());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{3, 2, 1, 0})) << "one copy a frame, then the next";
}

// A bar 40 x 10 pixels held at its left end at the screen's centre (100, 100).
TEST_F(DrawingTest, ASmallTurnedSpriteIsDrawnFromACopyAtTheNearestWholeDegreeThatLaterTurnsShare) {
    SpritePtr bar = solidSprite(40, 10, kRed, {0.0f, 0.5f});
    SoftwareCanvas canvas(200, 200, nullptr);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    auto turnedTo = [&](float degrees, SpritePtr sprite) {
        FrameDesc f = worldFrame();
        DrawItem d = itemAt(std::move(sprite), {0, 0});
        d.rotation = degrees;
        f.world = {d};
        canvas.paint(f);
        return canvas.image();
    };
    auto copies = [&] { return canvas.painter()->sprites().turnedCount(); };
    struct Case {
        float rotation;
        Vec2 inside, outside;  // screen pixels
    };
    // The inside points lie about 30 pixels along the turned bar: at 30 degrees that is 26 to the
    // right and 15 up, (126, 85). The outside point of the first two rows is its mirror image,
    // which a clockwise turn would hit. Rounded, the four angles are 30, 30, -135 and 90, hence
    // three copies.
    const Case cases[] = {
        {30.2f, {126, 85}, {126, 115}},
        {29.8f, {126, 85}, {126, 115}},
        {-135.0f, {79, 121}, {121, 79}},
        {90.4f, {100, 70}, {130, 100}},
    };
    for (const Case& c : cases) {
        Image img = turnedTo(c.rotation, bar);
        EXPECT_PRED2(near, img.pixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), kRed) << c.rotation;
        EXPECT_PRED2(near, img.pixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kBackground)
            << c.rotation;
        EXPECT_PRED2(near, img.pixel(60, 100), kBackground) << c.rotation << ": nothing behind the pivot";
    }
    EXPECT_EQ(copies(), 3u) << "30.2 and 29.8 degrees share the copy turned by 30";

    const size_t before = copies();
    Image big = turnedTo(45.0f, solidSprite(200, 200, kGreen));
    EXPECT_PRED2(near, big.pixel(100, 100), kGreen);
    EXPECT_PRED2(near, big.pixel(100, 20), kGreen) << "the square's corner points up";
    EXPECT_EQ(copies(), before) << "a large picture is turned on the fly";

    // 720 different angles from 0 to 359.5: a copy kept for each exact angle would go far past the
    // limit.
    for (int i = 0; i < 720; ++i) turnedTo(0.5f * static_cast<float>(i), bar);
    EXPECT_LE(copies(), 360u) << "a whole turn in half degrees keeps a copy a degree at most";
    const FrameDesc nothing = worldFrame();
    for (uint64_t i = 0; i <= SpriteTextures::kStretchedLife + SpriteTextures::kAgeingInterval; ++i) canvas.paint(nothing);
    EXPECT_EQ(copies(), 0u) << "copies no longer drawn are freed";
}

TEST_F(DrawingTest, AFlatBoxFarBeyondTheScreenIsDrawnOnlyWhereItIsSeen) {
    FrameDesc f;
    f.screenSize = {200.0f, 200.0f};
    UiDrawItem cover;
    // A copy at full size would have 100,000 x 100,000, or ten thousand million, pixels, so the
    // box has to be cut to what is visible before anything is made for it.
    cover.rect = {-50000.0f, -50000.0f, 100000.0f, 100000.0f};
    cover.color = {1.0f, 0.0f, 0.0f, 0.5f};
    UiDrawItem clipped = cover;
    clipped.color = {0.0f, 1.0f, 0.0f, 1.0f};
    clipped.clip = Rect{150.0f, 150.0f, 50.0f, 50.0f};
    // Last in the list and as large as the cover: if its alpha of 0 were ignored, it would turn
    // every checked pixel blue.
    UiDrawItem invisible = cover;
    invisible.color = {0.0f, 0.0f, 1.0f, 0.0f};
    f.ui = {cover, clipped, invisible};
    SoftwareCanvas canvas(200, 200, nullptr);
    canvas.paint(f);
    Image img = canvas.image();
    EXPECT_PRED2(near, img.pixel(0, 0), (Rgba8{128, 0, 0, 255})) << "the half-faded cover blends over black";
    // Ten rows above the clip's top edge at 150, so the cover below still shows here.
    EXPECT_PRED2(near, img.pixel(199, 140), (Rgba8{128, 0, 0, 255}));
    EXPECT_PRED2(near, img.pixel(160, 160), kGreen) << "the second box fills its clip";
    EXPECT_LE(canvas.painter()->sprites().stretchedCount(), 2u);
}

}  // namespace
