/*
 * Keeps pixels in one flat byte array and bounds-checks single-pixel access.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace eng {

Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u, 0) {}

Rgba8 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Whole rows come first, then the column: at width 10, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92. Casting y first keeps the product out of int.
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

}  // namespace eng
