/*
 * Paints one sprite, or a few flat boxes, on a software canvas and reads single pixels back, to
 * check that the stretched copies kept between frames do not leak an earlier frame's look or size.
 * The sprite tests reuse one canvas over many frames, since copies can only be reused within it.
 * The painter's count of stretched copies shows when they are made and freed.
 */
#include <gtest/gtest.h>

#include "engine/sdl/FramePainter.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace eng;
using namespace sdl_testing;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
// What worldFrame() clears to by default: blue 0.2 * 255 = 51.
constexpr Rgba8 kBackground{0, 0, 51, 255};

struct StretchedCopyTest : ::testing::Test {
    void SetUp() override { useDummyDrivers(); }
};

// 20 x 20 pixels: the left half red, the right half green, so a mirror shows.
SpritePtr halvesSprite() {
    auto img = std::make_shared<Image>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) img->setPixel(x, y, x < 10 ? kRed : kGreen);
    return std::make_shared<const Sprite>("halves", img);
}

// The same sprite at the same size, frame after frame on one canvas: whatever was kept from an
// earlier frame, each frame shows its own flash, tint, fade and mirror.
TEST_F(StretchedCopyTest, EachFrameShowsItsOwnFlashTintFadeAndMirrorOfTheSameSprite) {
    // All cases share this one sprite object, so a copy kept from an earlier case could be picked
    // up by a later one.
    SpritePtr halves = halvesSprite();
    struct Case {
        const char* what;
        bool flat;
        bool flipX;
        Color color;
        Rgba8 left, right;  // at screen (95, 100) and (105, 100)
    };
    // The plain look comes back after the flash and after the mirror, to catch a state that stuck.
    // Half fading gives 255 / 2 = 128 for the sprite and 51 / 2 = 26 for the blue below it.
    const Case cases[] = {
        {"plain", false, false, Color::white(), kRed, kGreen},
        {"hit flash", true, false, {1.0f, 1.0f, 0.0f, 1.0f}, {255, 255, 0, 255}, {255, 255, 0, 255}},
        {"plain again after the flash", false, false, Color::white(), kRed, kGreen},
        {"tinted", false, false, {0.5f, 0.5f, 1.0f, 1.0f}, {128, 0, 0, 255}, {0, 128, 0, 255}},
        {"half faded over the background", false, false, {1.0f, 1.0f, 1.0f, 0.5f}, {128, 0, 26, 255}, {0, 128, 26, 255}},
        {"mirrored", false, true, Color::white(), kGreen, kRed},
        {"plain again after the mirror", false, false, Color::white(), kRed, kGreen},
    };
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
        // The sprite covers 90 to 110 across, so 95 lies in its left half, 105 in its right half
        // and 80 outside it.
        EXPECT_PRED2(near, img.pixel(95, 100), c.left) << c.what;
        EXPECT_PRED2(near, img.pixel(105, 100), c.right) << c.what;
        EXPECT_PRED2(near, img.pixel(80, 100), kBackground) << c.what;
    }
}

TEST_F(StretchedCopyTest, ASpriteDrawnAtANewSizeIsStretchedAfreshAndUnusedCopiesAreFreed) {
    SpritePtr halves = halvesSprite();
    SoftwareCanvas canvas(200, 200, nullptr);
    FrameDesc f = worldFrame();
    DrawItem d = itemAt(halves, {0, 0});
    f.world = {d};
    canvas.paint(f);
    f.world[0].scale = {3.0f, 3.0f};  // 60 x 60 pixels
    canvas.paint(f);
    // The wide tolerance takes in pixels slightly blended by the stretching; the red half should
    // be 30 wide and 60 high.
    Bounds red = boundsOf(canvas.image(), [](Rgba8 p) { return within(p, kRed, 40); });
    EXPECT_NEAR(red.right - red.left + 1, 30, 2) << "the bigger drawing is not the small copy";
    EXPECT_NEAR(red.bottom - red.top + 1, 60, 2);
    // The small copy is still kept beside the big one.
    EXPECT_EQ(canvas.painter()->sprites().stretchedCount(), 2u);
    f.world.clear();
    // One frame more than the life and the ageing interval together, all without the sprite.
    for (uint64_t i = 0; i <= SpriteTextures::kStretchedLife + SpriteTextures::kAgeingInterval; ++i) canvas.paint(f);
    EXPECT_EQ(canvas.painter()->sprites().stretchedCount(), 0u);
}

TEST_F(StretchedCopyTest, AFlatBoxFarBeyondTheScreenIsDrawnOnlyWhereItIsSeen) {
    FrameDesc f;
    f.screenSize = {200.0f, 200.0f};
    UiDrawItem cover;
    cover.rect = {-50000.0f, -50000.0f, 100000.0f, 100000.0f};
    cover.color = {1.0f, 0.0f, 0.0f, 0.5f};
    UiDrawItem clipped = cover;
    clipped.color = {0.0f, 1.0f, 0.0f, 1.0f};
    clipped.clip = Rect{150.0f, 150.0f, 50.0f, 50.0f};
    UiDrawItem invisible = cover;
    // With alpha 0 this last box must leave no blue on the pixels checked below.
    invisible.color = {0.0f, 0.0f, 1.0f, 0.0f};
    f.ui = {cover, clipped, invisible};
    SoftwareCanvas canvas(200, 200, nullptr);
    canvas.paint(f);
    Image img = canvas.image();
    EXPECT_PRED2(near, img.pixel(0, 0), (Rgba8{128, 0, 0, 255})) << "the half-faded cover blends over black";
    // In the clip's columns but above its top edge at 150, so the green box must not reach it.
    EXPECT_PRED2(near, img.pixel(199, 140), (Rgba8{128, 0, 0, 255}));
    EXPECT_PRED2(near, img.pixel(160, 160), kGreen) << "the second box fills its clip";
    EXPECT_LE(canvas.painter()->sprites().stretchedCount(), 2u);
}

}  // namespace
