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
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "engine/render/SpriteLibrary.h"

namespace {

uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// An RGBA PNG with the image data in uncompressed deflate blocks: large, but needs no library.
std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (size_t(w) * 4 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + ptrdiff_t(y) * w * 4, rgba.begin() + ptrdiff_t(y + 1) * w * 4);
    }
    std::vector<uint8_t> z{0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n & 0xFF));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n & 0xFF));
        z.push_back(uint8_t((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + ptrdiff_t(pos), raw.begin() + ptrdiff_t(pos + n));
        pos += n;
        if (last) break;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

struct Placed {
    std::string name;
    eng::Image image;
    int x = 0, y = 0, w = 0, h = 0;
    double ms = 0;
};

// Thin strips (beams) are repeated to a visible height; everything is zoomed by `zoom`.
int shownHeight(const eng::Image& img) { return img.height() < 8 ? 48 : img.height(); }

void blit(std::vector<uint8_t>& sheet, int sw, const Placed& p, int zoom) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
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
    std::vector<uint8_t> png = encodePng(sheetW, sheetHeight, sheet);
    std::ofstream f(out, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::cout << placed.size() << " sprites drawn in " << ms << " ms; sheet " << sheetW << "x" << sheetHeight
              << " written to " << out << "\n";
    return f ? 0 : 1;
}
