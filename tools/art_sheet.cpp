// Draws every generated sprite (or those whose name starts with a prefix) onto one contact
// sheet and writes it as a PNG, to look the art over by eye. Prints where each sprite sits and
// how long the drawing took.
//
//   tool_art_sheet OUT.png [PREFIX ...] [--zoom N] [--width PIXELS]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// One sprite on its way through main: name, image and ms are filled when it is drawn, while x, y,
// w and h wait for the layout loop. Those four are sheet pixels with the zoom already applied, so
// w and h differ from the image's own size.
struct Placed {
    std::string name;
    eng::Image image;
    int x = 0, y = 0, w = 0, h = 0;
    double ms = 0;
};

// Thin strips (beams) are repeated to a visible height; everything is zoomed by `zoom`.
int shownHeight(const eng::Image& img) { return img.height() < 8 ? 48 : img.height(); }

// Blends one sprite over a sheet that must already hold its background. Only red, green and blue
// are written, so the alpha of 255 that main sets stays.
void blit(std::vector<uint8_t>& sheet, int sw, const Placed& p, int zoom) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Integer division repeats each source pixel zoom times, and the modulo starts a strip
            // again from its top: with zoom 2 and an image 4 high, y = 9 gives 4 % 4 = row 0.
            int sx = x / zoom, sy = (y / zoom) % p.image.height();
            eng::Rgba8 c = p.image.pixel(sx, sy);
            uint8_t* d = &sheet[(size_t(p.y + y) * size_t(sw) + size_t(p.x + x)) * 4];
            float a = c.a / 255.0f;
            for (int k = 0; k < 3; ++k) {
                uint8_t src = k == 0 ? c.r : (k == 1 ? c.g : c.b);
                d[k] = uint8_t(src * a + d[k] * (1 - a) + 0.5f);
            }
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tool_art_sheet OUT.png [PREFIX ...] [--zoom N] [--width PIXELS]\n";
        return 2;
    }
    std::string out = argv[1];
    std::vector<std::string> prefixes;
    int zoom = 1, sheetWidth = 1400;
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that is not a number; the lower bound of 1 then keeps blit from
        // dividing by zero.
        if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc) zoom = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--width") && i + 1 < argc) sheetWidth = std::max(64, std::atoi(argv[++i]));
        else prefixes.push_back(argv[i]);
    }

    eng::SpriteLibrary library;
    content::registerArt(library);
    std::vector<Placed> placed;
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& name : content::art::spriteNames()) {
        bool wanted = prefixes.empty();
        for (const std::string& p : prefixes) wanted = wanted || name.rfind(p, 0) == 0;
        if (!wanted) continue;
        auto sprite = library.find(name);
        if (!sprite) continue;
        // Started after the lookup, so a sprite's own time covers image() and the copy, while the
        // total from t0 includes the lookups too.
        auto s0 = std::chrono::steady_clock::now();
        placed.push_back({name, *sprite->image()});
        placed.back().ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count();
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

    const int gap = 6;
    int x = gap, y = gap, rowH = 0;
    for (Placed& p : placed) {
        p.w = p.image.width() * zoom;
        p.h = shownHeight(p.image) * zoom;
        // With width 1400 and sprites 600 wide, the third would end at 1218 + 600 + 6 and so opens
        // a new row. The test on x stops a row's first sprite from wrapping again, which would
        // only add an empty gap.
        if (x + p.w + gap > sheetWidth && x > gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        p.x = x;
        p.y = y;
        x += p.w + gap;
        rowH = std::max(rowH, p.h);
    }
    // The last row is still open here, so its height is added now. If no sprite matched, this
    // gives a plain sheet 12 pixels high.
    int sheetHeight = y + rowH + gap;
    int sheetW = sheetWidth;
    std::vector<uint8_t> sheet(size_t(sheetW) * size_t(sheetHeight) * 4);
    for (int yy = 0; yy < sheetHeight; ++yy)
        for (int xx = 0; xx < sheetW; ++xx) {
            uint8_t v = ((xx / 8 + yy / 8) % 2) ? 52 : 40;  // checks show what is transparent
            uint8_t* d = &sheet[(size_t(yy) * size_t(sheetW) + size_t(xx)) * 4];
            d[0] = v;
            d[1] = v;
            d[2] = uint8_t(v + 6);
            d[3] = 255;
        }
    for (const Placed& p : placed) {
        blit(sheet, sheetW, p, zoom);
        std::cout << p.name << " " << p.image.width() << "x" << p.image.height() << " at " << p.x << "," << p.y
                  << " (" << p.ms << " ms)\n";
    }
    eng::Image image(sheetW, sheetHeight);
    image.bytes() = std::move(sheet);
    std::string error;
    if (!eng::writePng(out, image, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << placed.size() << " sprites drawn in " << ms << " ms; sheet " << sheetW << "x" << sheetHeight
              << " written to " << out << "\n";
    return 0;
}
