#pragma once
// Inside the physics module: a stable sort of records by an unsigned 64-bit key, in a few linear
// passes instead of the comparison sort's n log n mispredicted branches. Only the low bits in
// which the keys differ are sorted, so keys that span a small range (a few thousand colliders'
// serials) take two or three passes. The buffers stay between calls: a step allocates nothing
// once the lists have grown to their size.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

template <class T>
class RadixSort {
public:
    // Sorts items by key(item), ascending; items with equal keys keep their order.
    template <class Key>
    void sort(std::vector<T>& items, Key&& key) {
        const size_t n = items.size();
        if (n < kFewItems) {
            std::stable_sort(items.begin(), items.end(), [&key](const T& x, const T& y) { return key(x) < key(y); });
            return;
        }
        // Bits above the highest one in which any key differs from the first are alike in all.
        const uint64_t first = key(items[0]);
        uint64_t differ = 0;
        for (const T& item : items) differ |= key(item) ^ first;
        const int bits = std::bit_width(differ);
        if (bits == 0) return;
        const int passes = (bits + kMaxDigitBits - 1) / kMaxDigitBits;
        const int digitBits = (bits + passes - 1) / passes;
        const uint64_t digitMask = (uint64_t{1} << digitBits) - 1;
        const size_t buckets = size_t{1} << digitBits;

        for (int p = 0; p < passes; ++p) std::fill_n(counts_[static_cast<size_t>(p)].begin(), buckets, 0u);
        for (const T& item : items) {
            const uint64_t k = key(item);
            for (int p = 0; p < passes; ++p) ++counts_[static_cast<size_t>(p)][(k >> (p * digitBits)) & digitMask];
        }
        scratch_.resize(n);
        for (int p = 0; p < passes; ++p) {
            // Each bucket's first place; the buckets of a digit that all keys share hold everything.
            std::array<uint32_t, kMaxBuckets>& at = counts_[static_cast<size_t>(p)];
            uint32_t sum = 0;
            for (size_t b = 0; b < buckets; ++b) {
                const uint32_t c = at[b];
                at[b] = sum;
                sum += c;
            }
            const int shift = p * digitBits;
            for (const T& item : items) scratch_[at[(key(item) >> shift) & digitMask]++] = item;
            items.swap(scratch_);
        }
    }

private:
    static constexpr size_t kFewItems = 64;
    static constexpr int kMaxDigitBits = 11;
    static constexpr size_t kMaxBuckets = size_t{1} << kMaxDigitBits;
    static constexpr size_t kMaxPasses = (64 + kMaxDigitBits - 1) / kMaxDigitBits;

    std::vector<T> scratch_;
    std::array<std::array<uint32_t, kMaxBuckets>, kMaxPasses> counts_{};
};

}  // namespace eng
