#pragma once
// The rows of the canvas's blends (CanvasBlend.h), written once for any width of vector: `V`
// gives the vector type and its operations on 32-bit pixels and 16-bit channels. Everything here
// has internal linkage, so that each file that includes it keeps its own copy, compiled for the
// instructions that file is built for: a copy built for wider vectors must never stand in for
// another's.
#include <cstddef>
#include <cstdint>

#include "engine/sdl/CanvasBlend.h"

namespace eng::canvas {
namespace {

// x / 255 for every x up to 255 * 255, without the divide.
template <class V>
typename V::R over255(typename V::R x) {
    return V::template srli16<8>(V::add16(V::add16(x, V::set16(1)), V::template srli16<8>(x)));
}

// The other byte order's red and blue change places; alpha and green stay.
template <class V>
typename V::R swapRedBlue(typename V::R p) {
    const typename V::R redBlue = V::and_(p, V::set32(0x00FF00FF));
    const typename V::R alphaGreen = V::andnot(V::set32(0x00FF00FF), p);
    return V::or_(alphaGreen, V::or_(V::template slli32<16>(redBlue), V::template srli32<16>(redBlue)));
}

// A solid pixel is the source itself, a clear one leaves the canvas; the rest are `blended`.
template <class V>
typename V::R bySourceAlpha(typename V::R alpha, typename V::R source, typename V::R canvas, typename V::R blended) {
    const typename V::R solid = V::cmpeq32(alpha, V::set32(255));
    const typename V::R clear = V::cmpeq32(alpha, V::zero());
    const typename V::R notClear = V::or_(V::andnot(solid, blended), V::and_(solid, source));
    return V::or_(V::andnot(clear, notClear), V::and_(clear, canvas));
}

// The see-through mix in 16-bit lanes: (canvas * (256 - a) + source * a) >> 8.
template <class V>
typename V::R mixShifted(typename V::R s, typename V::R d) {
    const typename V::R a = V::alphaLanes(s);
    const typename V::R keep = V::sub16(V::set16(256), a);
    return V::template srli16<8>(V::add16(V::mullo16(d, keep), V::mullo16(s, a)));
}

template <class V>
typename V::R seeThrough(typename V::R source, typename V::R canvas) {
    const typename V::R zero = V::zero();
    const typename V::R s = swapRedBlue<V>(source);
    const typename V::R mixed = V::packus16(mixShifted<V>(V::unpacklo8(s, zero), V::unpacklo8(canvas, zero)),
                                            mixShifted<V>(V::unpackhi8(s, zero), V::unpackhi8(canvas, zero)));
    // The canvas's alpha: a + (canvas alpha * (255 - a)) >> 8, in 32-bit lanes whose values fit 16 bits.
    const typename V::R a = V::template srli32<24>(s);
    const typename V::R left = V::sub32(V::set32(255), a);
    const typename V::R alpha =
        V::add32(a, V::template srli32<8>(V::mullo16(V::template srli32<24>(canvas), left)));
    const typename V::R blended = V::or_(V::and_(mixed, V::set32(0x00FFFFFF)), V::template slli32<24>(alpha));
    return bySourceAlpha<V>(a, s, canvas, blended);
}

// Two surfaces of the canvas's order, in 16-bit lanes: (source * a) >> 8 + (canvas * (255 - a)) >> 8,
// the alpha lane's source taken as 255.
template <class V>
typename V::R mixSameOrder(typename V::R s, typename V::R d) {
    const typename V::R a = V::alphaLanes(s);
    const typename V::R alphaLane = V::set16x4(0, 0, 0, -1);
    const typename V::R source = V::or_(V::andnot(alphaLane, s), V::and_(alphaLane, V::set16(255)));
    return V::add16(V::template srli16<8>(V::mullo16(source, a)),
                    V::template srli16<8>(V::mullo16(d, V::sub16(V::set16(255), a))));
}

template <class V>
typename V::R sameOrder(typename V::R s, typename V::R canvas) {
    const typename V::R zero = V::zero();
    const typename V::R blended = V::packus16(mixSameOrder<V>(V::unpacklo8(s, zero), V::unpacklo8(canvas, zero)),
                                              mixSameOrder<V>(V::unpackhi8(s, zero), V::unpackhi8(canvas, zero)));
    return bySourceAlpha<V>(V::template srli32<24>(s), s, canvas, blended);
}

// The tinted blend in 16-bit lanes; `tint` holds the tint's lanes.
template <class V>
typename V::R tintedLanes(typename V::R s, typename V::R d, typename V::R tint) {
    const typename V::R alphaLane = V::set16x4(0, 0, 0, -1);
    const typename V::R t = over255<V>(V::mullo16(s, tint));
    const typename V::R a = V::alphaLanes(t);
    // The colours times the alpha; the alpha lane times 255, which leaves it as it is.
    const typename V::R by = V::or_(V::andnot(alphaLane, a), V::and_(alphaLane, V::set16(255)));
    const typename V::R premultiplied = over255<V>(V::mullo16(t, by));
    return V::add16(premultiplied, over255<V>(V::mullo16(d, V::sub16(V::set16(255), a))));
}

template <class V>
typename V::R tinted(typename V::R s, typename V::R d, typename V::R tint) {
    const typename V::R zero = V::zero();
    return V::packus16(tintedLanes<V>(V::unpacklo8(s, zero), V::unpacklo8(d, zero), tint),
                       tintedLanes<V>(V::unpackhi8(s, zero), V::unpackhi8(d, zero), tint));
}

uint32_t loadPixel(const uint8_t* p) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | p[k];
    return v;
}

void storePixel(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

// Every row: whole vectors through `blend` (skipped where the source is clear throughout, copied
// where it is solid throughout and `solid` gives the copy), the pixels left over through `one`.
template <class V, class Blend, class Solid, class One>
void eachRow(ConstPixels source, Pixels canvas, int w, int h, Blend blend, Solid solid, One one) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.data + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* d = canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch;
        int x = 0;
        for (; x + V::kPixels <= w; x += V::kPixels, s += 4 * V::kPixels, d += 4 * V::kPixels) {
            const typename V::R sp = V::load(s);
            const typename V::R a = V::template srli32<24>(sp);
            if (V::movemask8(V::cmpeq32(a, V::zero())) == V::kEveryByte) continue;  // the canvas stays
            if (V::movemask8(V::cmpeq32(a, V::set32(255))) == V::kEveryByte && solid(sp, d)) continue;
            V::store(d, blend(sp, V::load(d)));
        }
        for (; x < w; ++x, s += 4, d += 4) storePixel(d, one(loadPixel(s), loadPixel(d)));
    }
}

template <class V>
void seeThroughRows(ConstPixels source, Pixels canvas, int w, int h) {
    eachRow<V>(
        source, canvas, w, h, [](typename V::R s, typename V::R d) { return seeThrough<V>(s, d); },
        [](typename V::R s, uint8_t* d) {
            V::store(d, swapRedBlue<V>(s));
            return true;
        },
        seeThroughPixel);
}

template <class V>
void sameOrderRows(ConstPixels source, Pixels canvas, int w, int h) {
    eachRow<V>(
        source, canvas, w, h, [](typename V::R s, typename V::R d) { return sameOrder<V>(s, d); },
        [](typename V::R s, uint8_t* d) {
            V::store(d, s);
            return true;
        },
        sameOrderPixel);
}

template <class V>
void tintedRows(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
    // The canvas's lanes run blue, green, red, alpha from the lowest byte.
    const typename V::R tints = V::set16x4(tint.b, tint.g, tint.r, tint.a);
    eachRow<V>(
        source, canvas, w, h,
        [&](typename V::R s, typename V::R d) { return tinted<V>(otherOrder ? swapRedBlue<V>(s) : s, d, tints); },
        [](typename V::R, uint8_t*) { return false; },
        [&](uint32_t s, uint32_t d) { return tintedPixel(s, otherOrder, d, tint); });
}

}  // namespace
}  // namespace eng::canvas
