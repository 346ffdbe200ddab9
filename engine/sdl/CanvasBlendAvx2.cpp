// Built with AVX2 on x86-64 (engine/CMakeLists.txt): nothing here may run on a processor without
// it, so this file holds only the rows, whose helpers are its own copies (CanvasBlendRows.h).
#if defined(__AVX2__)
#include "engine/sdl/CanvasBlendAvx2.h"

#include <immintrin.h>

#include "engine/sdl/CanvasBlendRows.h"

namespace eng::canvas::avx2 {

namespace {

// The `V` that the templates in CanvasBlendRows.h are instantiated with: it holds no state, and
// its names and argument orders must stay as those templates call them.
struct Avx2 {
    using R = __m256i;
    // Also the stride of `eachRow`: a row 19 pixels wide takes two vectors, and the last 3 pixels
    // go one by one.
    static constexpr int kPixels = 8;
    // `movemask8` gives one bit per byte, so 32 set bits mean that all eight pixels matched.
    static constexpr uint32_t kEveryByte = 0xFFFFFFFFu;
    // Unaligned, since a cut picture may start at any pixel of a row.
    static R load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(uint8_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static R zero() { return _mm256_setzero_si256(); }
    static R set32(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static R set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    // One pixel's lanes from the lowest, for every pixel.
    static R set16x4(int b, int g, int r, int a) {
        // Each lane is narrowed to 16 unsigned bits before widening, or a negative one would
        // spread its sign over the lanes above: (0, 0, 0, -1) must give 0xFFFF000000000000.
        return _mm256_set1_epi64x(static_cast<long long>(static_cast<uint16_t>(b)) |
                                  static_cast<long long>(static_cast<uint16_t>(g)) << 16 |
                                  static_cast<long long>(static_cast<uint16_t>(r)) << 32 |
                                  static_cast<long long>(static_cast<uint16_t>(a)) << 48);
    }
    static R and_(R a, R b) { return _mm256_and_si256(a, b); }
    static R or_(R a, R b) { return _mm256_or_si256(a, b); }
    // The first operand is the one inverted, (~a) & b, so masks go first.
    static R andnot(R a, R b) { return _mm256_andnot_si256(a, b); }
    template <int N>
    static R srli32(R v) { return _mm256_srli_epi32(v, N); }
    template <int N>
    static R slli32(R v) { return _mm256_slli_epi32(v, N); }
    template <int N>
    static R srli16(R v) { return _mm256_srli_epi16(v, N); }
    static R add16(R a, R b) { return _mm256_add_epi16(a, b); }
    static R sub16(R a, R b) { return _mm256_sub_epi16(a, b); }
    static R add32(R a, R b) { return _mm256_add_epi32(a, b); }
    static R sub32(R a, R b) { return _mm256_sub_epi32(a, b); }
    // Keeps the low 16 bits, enough for 255 * 255 = 65025 read as unsigned.
    static R mullo16(R a, R b) { return _mm256_mullo_epi16(a, b); }
    // Unpacking and packing work within each half, so a row's pixels come back in their order.
    static R unpacklo8(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
    static R unpackhi8(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
    // Reads lanes as signed and clamps to 0..255, so sums must be brought down to bytes first:
    // 65280 unshifted would pack to 0.
    static R packus16(R a, R b) { return _mm256_packus_epi16(a, b); }
    // Copies lane 3 of each pixel over its four lanes.
    static R alphaLanes(R x) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    static R cmpeq32(R a, R b) { return _mm256_cmpeq_epi32(a, b); }
    static uint32_t movemask8(R v) { return static_cast<uint32_t>(_mm256_movemask_epi8(v)); }
};

}  // namespace

void seeThroughRows(ConstPixels source, Pixels canvas, int w, int h) {
    canvas::seeThroughRows<Avx2>(source, canvas, w, h);
}

void sameOrderRows(ConstPixels source, Pixels canvas, int w, int h) {
    canvas::sameOrderRows<Avx2>(source, canvas, w, h);
}

// Solid vectors are blended too, as the tint still changes them; only clear ones are skipped.
void tintedRows(ConstPixels source, bool otherOrder, Pixels canvas, int w, int h, Rgba8 tint) {
    canvas::tintedRows<Avx2>(source, otherOrder, canvas, w, h, tint);
}

}  // namespace eng::canvas::avx2
#endif
