#include "engine/sdl/CanvasBlend.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::canvas {

namespace {

// x / 255 for every x up to 255 * 255, without the divide.
constexpr uint32_t over255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The other byte order's red and blue change places; alpha and green stay.
constexpr uint32_t swapRedBlue(uint32_t p) {
    return (p & 0xFF00FF00u) | ((p & 0x00FF0000u) >> 16) | ((p & 0x000000FFu) << 16);
}

uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void store(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

}  // namespace

uint32_t seeThroughPixel(uint32_t source, uint32_t canvas) {
    const uint32_t a = source >> 24;
    if (a == 0) return canvas;
    const uint32_t s = swapRedBlue(source);
    if (a == 255) return s;
    auto mix = [&](int shift) {
        const uint32_t sc = (s >> shift) & 0xFFu, dc = (canvas >> shift) & 0xFFu;
        return ((dc * (256 - a) + sc * a) >> 8) << shift;
    };
    const uint32_t alpha = a + (((canvas >> 24) * (255 - a)) >> 8);
    return alpha << 24 | mix(16) | mix(8) | mix(0);
}

uint32_t tintedPixel(uint32_t source, bool otherOrder, uint32_t canvas, Rgba8 tint) {
    const uint32_t s = otherOrder ? swapRedBlue(source) : source;
    const uint32_t a = over255((s >> 24) * tint.a);
    const uint32_t left = 255 - a;
    auto mix = [&](int shift, uint32_t t) {
        const uint32_t sc = over255(over255(((s >> shift) & 0xFFu) * t) * a);
        return (sc + over255(((canvas >> shift) & 0xFFu) * left)) << shift;
    };
    const uint32_t alpha = a + over255((canvas >> 24) * left);
    return alpha << 24 | mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
}

#if defined(__SSE2__)

namespace {

__m128i swapRedBlue4(__m128i p) {
    const __m128i redBlue = _mm_and_si128(p, _mm_set1_epi32(0x00FF00FF));
    const __m128i alphaGreen = _mm_andnot_si128(_mm_set1_epi32(0x00FF00FF), p);
    return _mm_or_si128(alphaGreen, _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16)));
}

// Each 16-bit lane's x / 255, for x up to 255 * 255.
__m128i over255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied to its four lanes (two pixels of 16-bit lanes).
__m128i alphaLanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels of the see-through mix, in 16-bit lanes: (canvas * (256 - a) + source * a) >> 8.
__m128i mixShifted(__m128i s, __m128i d) {
    const __m128i a = alphaLanes(s);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), _mm_mullo_epi16(s, a)), 8);
}

__m128i seeThrough4(__m128i source, __m128i canvas) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = swapRedBlue4(source);
    const __m128i mixed = _mm_packus_epi16(mixShifted(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(canvas, zero)),
                                           mixShifted(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(canvas, zero)));
    // The canvas's alpha: a + (canvas alpha * (255 - a)) >> 8, in 32-bit lanes whose values fit 16 bits.
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i left = _mm_sub_epi32(_mm_set1_epi32(255), a);
    const __m128i alpha = _mm_add_epi32(a, _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(canvas, 24), left), 8));
    const __m128i blended = _mm_or_si128(_mm_and_si128(mixed, _mm_set1_epi32(0x00FFFFFF)), _mm_slli_epi32(alpha, 24));
    // A solid pixel is the source itself, a clear one leaves the canvas.
    const __m128i solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const __m128i notClear = _mm_or_si128(_mm_andnot_si128(solid, blended), _mm_and_si128(solid, s));
    return _mm_or_si128(_mm_andnot_si128(clear, notClear), _mm_and_si128(clear, canvas));
}

// Two pixels of the tinted blend, in 16-bit lanes; `tint` holds the tint's lanes for two pixels.
__m128i tinted2(__m128i s, __m128i d, __m128i tint) {
    const __m128i alphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i t = over255x8(_mm_mullo_epi16(s, tint));
    const __m128i a = alphaLanes(t);
    // The colours times the alpha; the alpha lane times 255, which leaves it as it is.
    const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaMask, a), _mm_and_si128(alphaMask, _mm_set1_epi16(255)));
    const __m128i premultiplied = over255x8(_mm_mullo_epi16(t, by));
    const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(premultiplied, over255x8(_mm_mullo_epi16(d, left)));
}

}  // namespace

void blendSeeThrough(ConstPixels source, Pixels canvas, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.data + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* d = canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch;
        int x = 0;
        for (; x + 4 <= w; x += 4, s += 16, d += 16) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i a = _mm_srli_epi32(sp, 24);
            const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128()));
            if (clear == 0xFFFF) continue;  // nothing of the picture here: the canvas stays
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), seeThrough4(sp, dp));
        }
        for (; x < w; ++x, s += 4, d += 4) store(d, seeThroughPixel(load(s), load(d)));
    }
}

void blendTinted(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
    const __m128i zero = _mm_setzero_si128();
    // The canvas's lanes run blue, green, red, alpha from the lowest byte.
    const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.data + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* d = canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch;
        int x = 0;
        for (; x + 4 <= w; x += 4, s += 16, d += 16) {
            __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero));
            if (clear == 0xFFFF) continue;  // a clear pixel blends to the canvas itself
            if (otherOrder) sp = swapRedBlue4(sp);
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i lo = tinted2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tints);
            const __m128i hi = tinted2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), tints);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
        }
        for (; x < w; ++x, s += 4, d += 4) store(d, tintedPixel(load(s), otherOrder, load(d), tint));
    }
}

#else

void blendSeeThrough(ConstPixels source, Pixels canvas, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.data + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* d = canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch;
        for (int x = 0; x < w; ++x, s += 4, d += 4) store(d, seeThroughPixel(load(s), load(d)));
    }
}

void blendTinted(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.data + static_cast<ptrdiff_t>(y) * source.pitch;
        uint8_t* d = canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch;
        for (int x = 0; x < w; ++x, s += 4, d += 4) store(d, tintedPixel(load(s), otherOrder, load(d), tint));
    }
}

#endif

}  // namespace eng::canvas
