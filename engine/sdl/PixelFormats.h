#pragma once
// The byte orders that the software renderer's pictures are kept in.
//
// The canvas is ARGB: SDL blends a tinted picture into it on its fast paths, where a tinted blit
// into any other order goes pixel by pixel through its general converter. Opaque copies are in
// the canvas's order, so drawing one is a copy of its rows. See-through pictures (text lines,
// their edges, stretched and turned copies) are kept in the other order, whose blend the pictures
// have always had; between two surfaces of one order SDL rounds another way and comes out a level
// darker here and there. The canvas's own blends (CanvasBlend.h) give each pair's pixels as SDL
// gives them, so the order a picture is kept in still says how it blends.
#include <SDL_pixels.h>

#include <cstdint>

#include "engine/render/Image.h"

namespace eng::pixels {

inline constexpr uint32_t kCanvas = SDL_PIXELFORMAT_ARGB8888;
inline constexpr uint32_t kSeeThrough = SDL_PIXELFORMAT_ABGR8888;

// An ARGB pixel as SDL's colour modulation tints it before the blend: each channel times the
// tint's, divided by 255. A tint baked in this way draws untinted as it would have drawn tinted.
inline constexpr uint32_t modulated(uint32_t p, Rgba8 t) {
    const uint32_t a = (p >> 24) * t.a / 255u, r = ((p >> 16) & 0xFFu) * t.r / 255u;
    const uint32_t g = ((p >> 8) & 0xFFu) * t.g / 255u, b = (p & 0xFFu) * t.b / 255u;
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace eng::pixels
