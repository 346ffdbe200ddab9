/*
 * Stores pixels in one flat byte array that reads and writes index alike, and averages
 * neighbouring colours into transparent pixels through those same bounds-checked calls.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace eng {

// The header declares width_ and height_ before bytes_, so the buffer is sized from the clamped
// values.
Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

Rgba8 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Widening to size_t first keeps the product out of int range limits; at width 10, pixel (3,
    // 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4u];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4u];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(Rgba8 c) {
    for (size_t i = 0; i + 3 < bytes_.size(); i += 4) {
        bytes_[i] = c.r;
        bytes_[i + 1] = c.g;
        bytes_[i + 2] = c.b;
        bytes_[i + 3] = c.a;
    }
}

Image bleedEdges(const Image& image) {
    // Reads stay on the source and writes go to the copy, so colour spreads one pixel only.
    Image out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    Rgba8 p = image.pixel(x + dx, y + dy);
                    // Also skips the centre pixel and neighbours beyond the edge.
                    if (p.a == 0) continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            // With no visible neighbour the pixel keeps its colour; reds 200 and 101 give 301 / 2
            // = 150.
            if (n > 0) out.setPixel(x, y, {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 0});
        }
    return out;
}

}  // namespace eng
