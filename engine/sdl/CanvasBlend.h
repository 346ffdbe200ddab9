#pragma once
// The software canvas's two busiest blends, done here rather than by SDL: a see-through picture
// (PixelFormats.h: kept in the other byte order) blended onto the ARGB canvas untinted, and a
// picture blended tinted by a colour modulation. SDL works these pixel by pixel and channel by
// channel; here four or eight pixels go at once. Both give SDL's pixels to the bit, the canvas's alpha
// included, so a frame looks the same whichever blends it.
#include <cstdint>

#include "engine/render/Image.h"

namespace eng::canvas {

// w x h pixels of 32 bits, rows `pitch` bytes apart.
struct Pixels {
    uint8_t* data = nullptr;
    int pitch = 0;
};
struct ConstPixels {
    const uint8_t* data = nullptr;
    int pitch = 0;
};

// A see-through picture in the other byte order onto the canvas, as SDL blends that pair
// untinted: a clear pixel leaves the canvas, a solid one replaces it, and the rest mix by the
// source's alpha, shifting by 8.
void blendSeeThrough(ConstPixels source, Pixels canvas, int w, int h);

// A picture in the canvas's own order onto the canvas, untinted, as SDL blends two surfaces of one
// order: clear and solid pixels as above, the rest the source times its alpha and the canvas times
// what the alpha leaves, each shifted by 8 (the alpha channel's source taken as full).
void blendSameOrder(ConstPixels source, Pixels canvas, int w, int h);

// A picture tinted by `tint` onto the canvas, as SDL's colour and alpha modulation blends it:
// each channel times the tint's over 255, then the colours times the alpha over 255, then the
// canvas times what the alpha leaves over 255. `otherOrder` says the picture is in the other
// byte order; otherwise it is in the canvas's own.
void blendTinted(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint);

// One pixel of each blend, the rows' arithmetic written out plainly: the blends above use it for
// the pixels at the end of a row.
uint32_t seeThroughPixel(uint32_t source, uint32_t canvas);
uint32_t sameOrderPixel(uint32_t source, uint32_t canvas);
uint32_t tintedPixel(uint32_t source, bool otherOrder, uint32_t canvas, Rgba8 tint);

// The rows go eight pixels at a time where the processor can, four otherwise. Off, they go four
// at a time everywhere; for comparisons. Gives whether eight at a time is now in use.
bool useWideVectors(bool on);

}  // namespace eng::canvas
