#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
bool leftOf(const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) { return a.x0 < b.x0; }
}  // namespace

void SweepAndPrune::sort() {
    // Drop the entries that left, keeping the order of the rest; those before the first that left
    // stay where they are.
    size_t kept = 0;
    while (kept < entries_.size() && entries_[kept].serial != 0) ++kept;
    size_t keptSorted = std::min(kept, sorted_);
    for (size_t i = kept; i < entries_.size(); ++i) {
        if (entries_[i].serial == 0) continue;
        if (i < sorted_) ++keptSorted;
        entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    auto begin = entries_.begin();
    auto mid = begin + static_cast<std::ptrdiff_t>(keptSorted);
    // Insertion sort of the old entries; a teleport costs one long shift. When too much moved at
    // once (a crowd of new objects placed all over the screen), a full sort is cheaper.
    size_t budget = 8 * keptSorted + 64;
    bool sorted = true;
    for (size_t i = 1; i < keptSorted && sorted; ++i) {
        Entry v = entries_[i];
        size_t j = i;
        while (j > 0 && entries_[j - 1].x0 > v.x0) {
            entries_[j] = entries_[j - 1];
            --j;
            if (budget-- == 0) sorted = false;
        }
        entries_[j] = v;
    }
    if (!sorted) {
        std::sort(begin, entries_.end(), leftOf);
    } else {
        std::sort(mid, entries_.end(), leftOf);
        std::inplace_merge(begin, mid, entries_.end(), leftOf);
    }
    sorted_ = entries_.size();
}

// Which groups are there, how many bands the crowd is cut into, and each group's entries copied
// band by band in x order.
void SweepAndPrune::layOut() {
    for (bool& u : used_) u = false;
    size_t count = 0;
    float bottom = std::numeric_limits<float>::infinity(), top = -bottom;
    // Stays 0 while every bound is finite: anything times 0 is 0, but infinity or NaN times 0 is NaN.
    float notFinite = 0.0f;
    for (const Entry& e : entries_) {
        if (e.group == kNoGroup) continue;
        used_[e.group] = true;
        ++count;
        bottom = std::min(bottom, e.y0);
        top = std::max(top, e.y1);
        notFinite += (e.x0 * 0.0f + e.x1 * 0.0f) + (e.y0 * 0.0f + e.y1 * 0.0f);
    }
    bands_ = 1;
    bottom_ = 0.0f;
    perBand_ = 0.0f;
    if (notFinite == 0.0f && count >= 2 * kEntriesPerBand && top > bottom) {
        const auto bands = static_cast<uint32_t>(std::min<size_t>(kMaxBands, count / kEntriesPerBand));
        const float perBand = static_cast<float>(bands) / (top - bottom);
        if (std::isfinite(perBand) && perBand > 0.0f) {
            bands_ = bands;
            bottom_ = bottom;
            perBand_ = perBand;
        }
    }

    // Count each group's entries by band, then give each group and band its place in turn.
    constexpr size_t kPlaces = kMaxBands + 1;
    start_.assign(kGroups * kPlaces, 0);
    span_.resize(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.group == kNoGroup) continue;
        const uint32_t first = bandOf(e.y0), last = bandOf(e.y1);
        span_[i] = {static_cast<uint8_t>(first), static_cast<uint8_t>(last)};
        for (uint32_t b = first; b <= last; ++b) ++start_[e.group * kPlaces + b];
    }
    uint32_t sum = 0;
    for (size_t g = 0; g < kGroups; ++g) {
        if (!used_[g]) continue;
        for (size_t b = 0; b < bands_; ++b) {
            const uint32_t n = start_[g * kPlaces + b];
            start_[g * kPlaces + b] = sum;
            sum += n;
        }
        start_[g * kPlaces + bands_] = sum;
    }
    packed_.resize(sum);
    from_.resize(sum);
    low_.resize(sum);
    fill_.assign(start_.begin(), start_.end());
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.group == kNoGroup) continue;
        const Span s = span_[i];
        for (uint32_t b = s.first; b <= s.last; ++b) {
            const uint32_t at = fill_[e.group * kPlaces + b]++;
            packed_[at] = {e.x0, e.x1, e.y0, e.y1};
            from_[at] = i;
            low_[at] = s.first;
        }
    }
}

}  // namespace eng
