#pragma once
// Drawing tests on SDL's software renderer: no display, no sound card. The dummy drivers are
// chosen before anything starts SDL, so a machine with a desktop behaves as a build server does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/render/FrameDesc.h"
#include "engine/render/Image.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SoftwareCanvas.h"

namespace sdl_testing {

using namespace eng;

inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// One font for the whole test program: opening it is the slow part.
inline std::shared_ptr<FontLibrary> sharedFonts() {
    static std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>();
    return fonts;
}

// CI installs the font with scripts/deps, so there a missing font is a failure, not a skip.
#define SKIP_WITHOUT_FONT(fonts)                                                                           \
    if (!(fonts)->available()) {                                                                           \
        if (std::getenv("CI")) FAIL() << "the font is missing in CI: " << (fonts)->problem();              \
        GTEST_SKIP() << "the font \"" << FontLibrary::kFamily << "\" is missing (" << (fonts)->problem()   \
                     << "): install the package " << FontLibrary::kPackage << " to run the text tests";   \
    }

// A square picture of one colour; pixelsPerUnit 100, so 20 pixels are 0.2 world units.
inline SpritePtr solidSprite(int w, int h, Rgba8 c, Vec2 pivot = {0.5f, 0.5f}) {
    auto img = std::make_shared<Image>(w, h);
    img->fill(c);
    return std::make_shared<const Sprite>("solid", img, pivot);
}

// A disc on a transparent square: its corners show what lies below.
inline SpritePtr discSprite(int size, Rgba8 c) {
    auto img = std::make_shared<Image>(size, size);
    float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) img->setPixel(x, y, c);
        }
    return std::make_shared<const Sprite>("disc", img);
}

// 200 x 200 pixels, the camera at the origin showing two world units top to bottom: one world
// unit is 100 pixels and the origin is the screen's centre.
inline FrameDesc worldFrame(Color background = {0.0f, 0.0f, 0.2f, 1.0f}) {
    FrameDesc f;
    f.screenSize = {200.0f, 200.0f};
    CameraView cam;
    cam.orthographicSize = 1.0f;
    cam.background = background;
    f.camera = cam;
    return f;
}

inline DrawItem itemAt(SpritePtr sprite, Vec2 position) {
    DrawItem d;
    d.sprite = std::move(sprite);
    d.position = position;
    return d;
}

inline Image paint(const FrameDesc& frame, std::shared_ptr<FontLibrary> fonts = nullptr) {
    SoftwareCanvas canvas(static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y), std::move(fonts));
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    canvas.paint(frame);
    return canvas.image();
}

inline bool within(Rgba8 a, Rgba8 b, int tolerance) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)); };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}
inline bool near(Rgba8 a, Rgba8 b) { return within(a, b, 3); }

// The bounds of the pixels that pass a test (empty when none do).
struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
    bool empty() const { return count == 0; }
};

inline Bounds boundsOf(const Image& img, const std::function<bool(Rgba8)>& pick) {
    Bounds b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pick(img.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

inline bool lit(Rgba8 p) { return p.r + p.g + p.b > 96; }

}  // namespace sdl_testing

namespace eng {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace eng
