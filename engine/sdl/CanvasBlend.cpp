/*
 * Blends a block of 32-bit pixels over a canvas in three ways: with red and blue swapped, in the
 * same order, or tinted. The single-pixel functions hold the arithmetic in plain form, with alpha
 * in the top byte. The block functions choose between AVX2 rows, SSE2 rows and a plain loop, by
 * what the build has and by the shared flag wide.
 */
#include "engine/sdl/CanvasBlend.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "engine/sdl/CanvasBlendRows.h"
#endif
#if defined(CANVAS_BLEND_AVX2)
#include "engine/sdl/CanvasBlendAvx2.h"
#endif

namespace eng::canvas {

namespace {

// x / 255 for every x up to 255 * 255, without the divide.
constexpr uint32_t over255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Alpha and green stay in place: 0x80112233 becomes 0x80332211. Doing it twice gives the pixel
// back, so it serves both directions.
constexpr uint32_t swapRedBlue(uint32_t p) {
    return (p & 0xFF00FF00u) | ((p & 0x00FF0000u) >> 16) | ((p & 0x000000FFu) << 16);
}

}  // namespace

uint32_t seeThroughPixel(uint32_t source, uint32_t canvas) {
    const uint32_t a = source >> 24;
    if (a == 0) return canvas;
    const uint32_t s = swapRedBlue(source);
    // Needed as a case of its own: the weights below add up to 256, so at 255 the canvas would
    // still count for 1/256.
    if (a == 255) return s;
    auto mix = [&](int shift) {
        const uint32_t sc = (s >> shift) & 0xFFu, dc = (canvas >> shift) & 0xFFu;
        // One shift after the sum: 200 over 100 at alpha 128 gives (12800 + 25600) >> 8 = 150.
        return ((dc * (256 - a) + sc * a) >> 8) << shift;
    };
    const uint32_t alpha = a + (((canvas >> 24) * (255 - a)) >> 8);
    return alpha << 24 | mix(16) | mix(8) | mix(0);
}

uint32_t sameOrderPixel(uint32_t source, uint32_t canvas) {
    const uint32_t a = source >> 24;
    if (a == 0) return canvas;
    // Without this an opaque 255 would come out as (255 * 255) >> 8 = 254.
    if (a == 255) return source;
    auto mix = [&](int shift, uint32_t sc) {
        const uint32_t dc = (canvas >> shift) & 0xFFu;
        // Each product is shifted on its own and so rounds down on its own: 200 over 100 at alpha
        // 128 gives 100 + 49 = 149, where seeThroughPixel() gives 150.
        return (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    };
    // Alpha is mixed as a channel of 255, since the source's alpha is already the weight.
    return mix(24, 255) | mix(16, (source >> 16) & 0xFFu) | mix(8, (source >> 8) & 0xFFu) | mix(0, source & 0xFFu);
}

uint32_t tintedPixel(uint32_t source, bool otherOrder, uint32_t canvas, Rgba8 tint) {
    const uint32_t s = otherOrder ? swapRedBlue(source) : source;
    // The tint's alpha scales the source's first, and the result weighs every channel. No
    // shortcuts are needed for 0 and 255: over255(x * 255) is x again, so a clear source leaves
    // the canvas as it was. The two parts of a channel are at most a and 255 - a, so no sum spills
    // into the next one.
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

// Four pixels at a time: what every x86-64 processor has.
struct Sse2 {
    using R = __m128i;
    static constexpr int kPixels = 4;
    // What movemask8() gives when all 16 bytes have their top bit set, as when cmpeq32() holds for
    // all four pixels.
    static constexpr uint32_t kEveryByte = 0xFFFFu;
    // Unaligned load and store, as a row may start at any address.
    static R load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void store(uint8_t* p, R v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static R zero() { return _mm_setzero_si128(); }
    static R set32(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static R set16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    // One pixel's lanes from the lowest, for every pixel.
    static R set16x4(int b, int g, int r, int a) {
        const auto l = [](int v) { return static_cast<short>(v); };
        // The intrinsic takes the highest lane first, so alpha leads here to land in lanes 3 and
        // 7.
        return _mm_set_epi16(l(a), l(r), l(g), l(b), l(a), l(r), l(g), l(b));
    }
    static R and_(R a, R b) { return _mm_and_si128(a, b); }
    static R or_(R a, R b) { return _mm_or_si128(a, b); }
    // The first argument is the one inverted: ~a & b.
    static R andnot(R a, R b) { return _mm_andnot_si128(a, b); }
    template <int N>
    static R srli32(R v) { return _mm_srli_epi32(v, N); }
    template <int N>
    static R slli32(R v) { return _mm_slli_epi32(v, N); }
    template <int N>
    static R srli16(R v) { return _mm_srli_epi16(v, N); }
    static R add16(R a, R b) { return _mm_add_epi16(a, b); }
    static R sub16(R a, R b) { return _mm_sub_epi16(a, b); }
    static R add32(R a, R b) { return _mm_add_epi32(a, b); }
    static R sub32(R a, R b) { return _mm_sub_epi32(a, b); }
    // Keeps the low 16 bits. 255 * 255 = 65025 fits only as an unsigned value, so a product must
    // be shifted with the logical srli16().
    static R mullo16(R a, R b) { return _mm_mullo_epi16(a, b); }
    static R unpacklo8(R a, R b) { return _mm_unpacklo_epi8(a, b); }
    static R unpackhi8(R a, R b) { return _mm_unpackhi_epi8(a, b); }
    // Clamps signed lanes to 0..255, with a's eight in the low half.
    static R packus16(R a, R b) { return _mm_packus_epi16(a, b); }
    // Each pixel's alpha lane in its four lanes.
    static R alphaLanes(R x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    static R cmpeq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
    static uint32_t movemask8(R v) { return static_cast<uint32_t>(_mm_movemask_epi8(v)); }
};

#if defined(CANVAS_BLEND_AVX2)
bool wide = __builtin_cpu_supports("avx2");
#else
// Lets useWideVectors() read the name in this build too.
constexpr bool wide = false;
#endif

}  // namespace

bool useWideVectors(bool on) {
#if defined(CANVAS_BLEND_AVX2)
    // The processor is asked again, so that turning it on cannot select instructions it lacks. The
    // result tells whether the wide rows are now in use.
    wide = on && __builtin_cpu_supports("avx2");
#endif
    return on && wide;
}

void blendSeeThrough(ConstPixels source, Pixels canvas, int w, int h) {
#if defined(CANVAS_BLEND_AVX2)
    if (wide) return avx2::seeThroughRows(source, canvas, w, h);
#endif
    seeThroughRows<Sse2>(source, canvas, w, h);
}

void blendSameOrder(ConstPixels source, Pixels canvas, int w, int h) {
#if defined(CANVAS_BLEND_AVX2)
    if (wide) return avx2::sameOrderRows(source, canvas, w, h);
#endif
    sameOrderRows<Sse2>(source, canvas, w, h);
}

void blendTinted(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
#if defined(CANVAS_BLEND_AVX2)
    if (wide) return avx2::tintedRows(source, otherOrder, canvas, w, h, tint);
#endif
    tintedRows<Sse2>(source, otherOrder, canvas, w, h, tint);
}

#else

bool useWideVectors(bool) { return false; }

namespace {

template <class One>
void eachPixel(ConstPixels source, Pixels canvas, int w, int h, One one) {
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes, so the row is found before the cast to pixels. Widening y first
        // keeps the product from overflowing an int.
        const auto* s = reinterpret_cast<const uint32_t*>(source.data + static_cast<ptrdiff_t>(y) * source.pitch);
        auto* d = reinterpret_cast<uint32_t*>(canvas.data + static_cast<ptrdiff_t>(y) * canvas.pitch);
        for (int x = 0; x < w; ++x) d[x] = one(s[x], d[x]);
    }
}

}  // namespace

void blendSeeThrough(ConstPixels source, Pixels canvas, int w, int h) { eachPixel(source, canvas, w, h, seeThroughPixel); }

void blendSameOrder(ConstPixels source, Pixels canvas, int w, int h) { eachPixel(source, canvas, w, h, sameOrderPixel); }

void blendTinted(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
    // The lambda carries the order and the tint, which eachPixel() does not pass on.
    eachPixel(source, canvas, w, h, [&](uint32_t s, uint32_t d) { return tintedPixel(s, otherOrder, d, tint); });
}

#endif

}  // namespace eng::canvas
