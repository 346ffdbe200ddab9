#pragma once
// An RGBA8 pixel buffer: four bytes a pixel (red, green, blue, alpha, straight alpha), rows from
// the top row down, no padding. Sprites are drawn into these by code.
#include <cstdint>
#include <vector>

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    // A negative size is taken as 0; the pixels start fully transparent.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Out-of-range reads give a transparent pixel and out-of-range writes are dropped, so drawing
    // code may run shapes over the edge without checks of its own.
    Rgba8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 c);
    void fill(Rgba8 c);

    // width * height * 4 bytes, for the window backend's texture upload.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

// Each fully transparent pixel in the colour of its visible neighbours (its alpha stays 0), so
// that a filtered edge blends into the picture's colour rather than into black.
Image bleedEdges(const Image& image);

}  // namespace eng
