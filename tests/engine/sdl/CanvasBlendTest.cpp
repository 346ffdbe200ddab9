// The canvas's own blends against SDL's blits of the same pictures: every pixel, alpha included,
// must come out as SDL makes it, or a frame would change with the renderer that draws it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/sdl/CanvasBlend.h"
#include "engine/sdl/PixelFormats.h"

using namespace sdl_testing;

namespace {

// 259 columns: every alpha once, then three more that the blends do one at a time.
constexpr int kW = 259, kH = 256;

uint32_t& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch)[x];
}

// Column x holds alpha x mod 256 and row y a first channel of y; the other channels and the
// canvas below vary with the column and the pass k, so that the passes together meet every source
// alpha with a wide spread of source and canvas colours in each channel.
void fill(SDL_Surface* source, SDL_Surface* canvas, int k) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t a = x % 256, g = (y * 7 + k) & 0xFF, b = (y * 13 + 5 + k) & 0xFF;
            at(source, x, y) = a << 24 | static_cast<uint32_t>(y) << 16 | g << 8 | b;
            const uint32_t ca = (x * 7 + y * 3 + k) & 0xFF, cg = (k + x) & 0xFF, cb = (3 * k + y) & 0xFF;
            at(canvas, x, y) = ca << 24 | static_cast<uint32_t>(k) << 16 | cg << 8 | cb;
        }
}

struct Case {
    const char* name;
    uint32_t sourceFormat;
    Rgba8 tint;
    int passStep;
};

}  // namespace

TEST(CanvasBlend, EachBlendGivesSdlsPixelsToTheBitForEverySourceAlphaAndCanvas) {
    const Case cases[] = {
        {"see-through, untinted", eng::pixels::kSeeThrough, {255, 255, 255, 255}, 3},
        {"see-through, coloured", eng::pixels::kSeeThrough, {200, 130, 77, 255}, 7},
        {"see-through, faded", eng::pixels::kSeeThrough, {255, 255, 255, 128}, 7},
        {"see-through, coloured and faded", eng::pixels::kSeeThrough, {10, 250, 99, 1}, 7},
        {"canvas order, untinted", eng::pixels::kCanvas, {255, 255, 255, 255}, 3},
        {"canvas order, faded", eng::pixels::kCanvas, {255, 255, 255, 254}, 7},
        {"canvas order, coloured and faded", eng::pixels::kCanvas, {128, 0, 255, 200}, 7},
    };
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, eng::pixels::kCanvas);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, eng::pixels::kCanvas);
    ASSERT_TRUE(canvas && ours);
    std::vector<uint32_t> before(static_cast<size_t>(kW) * kH);
    for (const bool wide : {false, true})
    for (const Case& c : cases) {
        // Eight pixels at a time only where the processor can; four where it cannot, twice.
        SCOPED_TRACE(std::string(c.name) + (eng::canvas::useWideVectors(wide) ? ", eight at a time" : ", four at a time"));
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.sourceFormat);
        ASSERT_TRUE(source);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(source, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(source, c.tint.a);
        const bool untinted = c.tint == Rgba8{255, 255, 255, 255};
        const bool otherOrder = c.sourceFormat == eng::pixels::kSeeThrough;
        long wrong = 0, wrongOne = 0;
        for (int k = 0; k < 256; k += c.passStep) {
            fill(source, canvas, k);
            fill(source, ours, k);
            for (int y = 0; y < kH; ++y) std::memcpy(&before[static_cast<size_t>(y) * kW], &at(canvas, 0, y), kW * 4);
            ASSERT_EQ(SDL_BlitSurface(source, nullptr, canvas, nullptr), 0) << SDL_GetError();
            const eng::canvas::ConstPixels from{static_cast<const uint8_t*>(source->pixels), source->pitch};
            const eng::canvas::Pixels onto{static_cast<uint8_t*>(ours->pixels), ours->pitch};
            if (untinted && otherOrder) eng::canvas::blendSeeThrough(from, onto, kW, kH);
            else if (untinted) eng::canvas::blendSameOrder(from, onto, kW, kH);
            else eng::canvas::blendTinted(from, otherOrder, onto, kW, kH, c.tint);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint32_t want = at(canvas, x, y), under = before[static_cast<size_t>(y) * kW + x];
                    if (at(ours, x, y) != want && wrong++ < 3)
                        ADD_FAILURE() << std::hex << "source " << at(source, x, y) << " over " << under << ": SDL "
                                      << want << ", ours " << at(ours, x, y);
                    // The one-pixel form, which ends the rows and stands in where there is no SSE2.
                    if (wide) continue;
                    const uint32_t one =
                        !untinted   ? eng::canvas::tintedPixel(at(source, x, y), otherOrder, under, c.tint)
                        : otherOrder ? eng::canvas::seeThroughPixel(at(source, x, y), under)
                                     : eng::canvas::sameOrderPixel(at(source, x, y), under);
                    if (one != want && wrongOne++ < 3)
                        ADD_FAILURE() << std::hex << "one pixel: source " << at(source, x, y) << " over " << under
                                      << ": SDL " << want << ", ours " << one;
                }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(wrongOne, 0);
        SDL_FreeSurface(source);
    }
    eng::canvas::useWideVectors(true);
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(ours);
}

namespace {

// A soft-edged ring: alpha from 0 at its rim to full at its middle, so every kind of pixel shows.
SpritePtr softSprite(int size, Rgba8 c) {
    auto img = std::make_shared<Image>(size, size);
    const float r = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float edge = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / r);
            img->setPixel(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::min(255.0f, edge * 400.0f))});
        }
    return std::make_shared<const Sprite>("soft", img);
}

Image paintWith(const FrameDesc& frame, bool ownBlends, std::shared_ptr<FontLibrary> fonts = nullptr) {
    const Vec2 out = frame.outputPixels();
    SoftwareCanvas canvas(static_cast<int>(out.x), static_cast<int>(out.y), std::move(fonts));
    EXPECT_TRUE(canvas.ok()) << canvas.error();
    canvas.painter()->useOwnBlends(ownBlends);
    // Twice, so that tints held from the first frame are drawn from their baked copies.
    canvas.paint(frame);
    canvas.paint(frame);
    return canvas.image();
}

void expectSamePictures(const Image& ours, const Image& sdl) {
    ASSERT_EQ(ours.width(), sdl.width());
    ASSERT_EQ(ours.height(), sdl.height());
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (!(ours.pixel(x, y) == sdl.pixel(x, y)) && differ++ < 3)
                ADD_FAILURE() << "at (" << x << ", " << y << "): ours " << ::testing::PrintToString(ours.pixel(x, y))
                              << ", SDL's " << ::testing::PrintToString(sdl.pixel(x, y));
    EXPECT_EQ(differ, 0);
}

}  // namespace

TEST(CanvasBlendPainter, AFrameBlendedByTheCanvasIsTheFrameSdlBlendsInEveryViewportAndClip) {
    useDummyDrivers();
    FrameDesc f = worldFrame();
    f.camera->viewport = {0.1f, 0.05f, 0.8f, 0.9f};
    const SpritePtr soft = softSprite(37, {250, 120, 30, 255});
    const Vec2 places[] = {{0.0f, 0.0f}, {-1.05f, 0.3f}, {0.9f, -0.95f}, {0.2f, 1.1f}};
    const Color tints[] = {{1, 1, 1, 1}, {0.3f, 0.9f, 0.5f, 1}, {1, 1, 1, 0.45f}, {0.8f, 0.2f, 1, 0.7f}};
    for (const Vec2& p : places)
        for (const Color& c : tints) {
            DrawItem d = itemAt(soft, {p.x + c.g * 0.1f, p.y - c.a * 0.1f});
            d.color = c;
            f.world.push_back(d);
        }
    DrawItem mirrored = itemAt(soft, {0.3f, 0.3f});
    mirrored.flipX = true;
    mirrored.scale = {1.5f, -1.0f};
    f.world.push_back(mirrored);
    for (float turn : {33.0f, -150.0f}) {
        DrawItem turned = itemAt(soft, {-0.4f, -0.2f - turn / 400.0f});
        turned.rotation = turn;
        turned.color = {0.9f, 0.6f, 0.3f, turn > 0.0f ? 1.0f : 0.6f};
        f.world.push_back(turned);
    }
    UiDrawItem clipped;
    clipped.rect = {20, 30, 90, 70};
    clipped.sprite = soft;
    clipped.color = {0.5f, 0.5f, 1.0f, 0.8f};
    clipped.clip = Rect{40, 40, 45, 80};
    f.ui = {clipped};
    expectSamePictures(paintWith(f, true), paintWith(f, false));
}

// Lines of text in every way they are drawn: white, in a colour held from frame to frame (drawn
// from its baked copy), fading, with a shadow, with an outline (its prepared edge), at fractions
// of a pixel, and in a screen that sits in a wider output, so that the viewport moves them.
TEST(CanvasBlendPainter, TextBlendedByTheCanvasIsTheTextSdlBlends) {
    useDummyDrivers();
    SKIP_WITHOUT_FONT(sharedFonts());
    for (const bool barred : {false, true}) {
        SCOPED_TRACE(barred ? "in a wider output" : "on the whole output");
        FrameDesc f;
        f.screenSize = {240, 200};
        if (barred) {
            f.outputSize = {300, 200};
            f.screenArea = {30, 0, 240, 200};
        }
        UiDrawItem back;
        back.rect = {0, 0, 240, 200};
        back.color = {0.2f, 0.5f, 0.3f, 1.0f};
        f.ui.push_back(back);
        struct Line {
            Color color;
            TextEffect effect;
            Color effectColor;
        };
        const Line lines[] = {{{1, 1, 1, 1}, TextEffect::None, {}},
                              {{1, 0.8f, 0.1f, 1}, TextEffect::None, {}},
                              {{0.4f, 0.7f, 1, 0.55f}, TextEffect::Shadow, {0, 0, 0, 0.8f}},
                              {{1, 1, 1, 1}, TextEffect::Outline, {0, 0, 0, 1}},
                              {{0.9f, 0.2f, 0.6f, 0.8f}, TextEffect::Outline, {1, 1, 0.2f, 0.6f}}};
        float y = -0.6f;
        for (const Line& l : lines) {
            UiDrawItem t;
            t.kind = UiDrawItem::Kind::Text;
            t.text = "Wave 7 ×3";
            t.rect = {-0.6f + y * 0.1f, y, 240, 36};
            t.fontSize = 26.0f;
            t.color = l.color;
            t.effect = l.effect;
            t.effectColor = l.effectColor;
            t.effectDistance = 1.5f;
            f.ui.push_back(t);
            y += 38.3f;
        }
        expectSamePictures(paintWith(f, true, sharedFonts()), paintWith(f, false, sharedFonts()));
    }
}

// A see-through copy is stretched in the see-through order at once, where it used to be stretched
// in the canvas's and converted: the stretch must treat the four channels alike for the two to be
// the same picture.
TEST(CanvasBlend, ACopyStretchedInTheSeeThroughOrderIsTheCanvasOrderCopyConverted) {
    SDL_Surface* canvasOrder = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, eng::pixels::kCanvas);
    ASSERT_TRUE(canvasOrder);
    uint32_t state = 12345;
    for (int y = 0; y < canvasOrder->h; ++y)
        for (int x = 0; x < canvasOrder->w; ++x) at(canvasOrder, x, y) = state = state * 1664525u + 1013904223u;
    SDL_Surface* seeThrough = SDL_ConvertSurfaceFormat(canvasOrder, eng::pixels::kSeeThrough, 0);
    ASSERT_TRUE(seeThrough);
    const std::pair<int, int> sizes[] = {{263, 1576}, {5, 3}, {74, 46}, {20, 300}, {37, 23}, {1, 1}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, eng::pixels::kCanvas);
        SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, eng::pixels::kSeeThrough);
        ASSERT_EQ(SDL_SoftStretchLinear(canvasOrder, nullptr, a, nullptr), 0) << SDL_GetError();
        ASSERT_EQ(SDL_SoftStretchLinear(seeThrough, nullptr, b, nullptr), 0) << SDL_GetError();
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(a, eng::pixels::kSeeThrough, 0);
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differ += at(converted, x, y) != at(b, x, y);
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(converted);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    SDL_FreeSurface(seeThrough);
    SDL_FreeSurface(canvasOrder);
}
