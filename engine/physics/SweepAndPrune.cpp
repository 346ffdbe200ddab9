#include "engine/physics/SweepAndPrune.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
bool leftOf(const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) { return a.x0 < b.x0; }
}  // namespace

void SweepAndPrune::countGroups() {
    for (uint32_t& c : count_) c = 0;
    forEachList([this](const std::vector<Entry>& list) {
        for (const Entry& e : list)
            if (e.serial != 0 && e.group != kNoGroup) ++count_[e.group];
    });
}

// Drops the entries that left and moves those whose group was taken into or out of the sweep,
// keeping the order of the rest; the sorted ones before the first that left or moved stay where
// they are.
void SweepAndPrune::moveBetweenLists() {
    moving_.clear();
    size_t kept = 0;
    for (const Entry& e : loose_) {
        if (e.serial == 0) continue;
        if (isSwept(e.group))
            moving_.push_back(e);
        else
            loose_[kept++] = e;
    }
    loose_.resize(kept);
    kept = 0;
    size_t keptSorted = 0;
    for (size_t i = 0; i < swept_.size(); ++i) {
        const Entry& e = swept_[i];
        if (e.serial == 0) continue;
        if (!isSwept(e.group)) {
            loose_.push_back(e);
            continue;
        }
        if (i < sorted_) ++keptSorted;
        if (kept != i) swept_[kept] = e;
        ++kept;
    }
    swept_.resize(kept);
    swept_.insert(swept_.end(), moving_.begin(), moving_.end());
    keptSorted_ = keptSorted;
}

void SweepAndPrune::sort() {
    const size_t keptSorted = keptSorted_;
    auto begin = swept_.begin();
    auto mid = begin + static_cast<std::ptrdiff_t>(keptSorted);
    // Insertion sort of the old entries; a teleport costs one long shift. When too much moved at
    // once (a crowd of new objects placed all over the screen), a full sort is cheaper.
    size_t budget = 8 * keptSorted + 64;
    bool sorted = true;
    for (size_t i = 1; i < keptSorted && sorted; ++i) {
        Entry v = swept_[i];
        size_t j = i;
        while (j > 0 && swept_[j - 1].x0 > v.x0) {
            swept_[j] = swept_[j - 1];
            --j;
            if (budget-- == 0) sorted = false;
        }
        swept_[j] = v;
    }
    if (!sorted) {
        std::sort(begin, swept_.end(), leftOf);
    } else {
        std::sort(mid, swept_.end(), leftOf);
        std::inplace_merge(begin, mid, swept_.end(), leftOf);
    }
    sorted_ = swept_.size();
}

void SweepAndPrune::gatherMembers() {
    uint32_t sum = 0;
    for (size_t g = 0; g < kGroups; ++g) {
        memberStart_[g] = sum;
        if (directGroup_[g]) sum += count_[g];
    }
    memberStart_[kGroups] = sum;
    members_.resize(sum);
    uint32_t fill[kGroups];
    std::copy(memberStart_, memberStart_ + kGroups, fill);
    forEachList([&](const std::vector<Entry>& list) {
        for (const Entry& e : list)
            if (e.group < kGroups && directGroup_[e.group]) members_[fill[e.group]++] = &e;
    });
}

// How many bands the swept crowd is cut into, and each swept group's entries copied band by band
// in x order.
void SweepAndPrune::layOut() {
    size_t count = 0;
    float bottom = std::numeric_limits<float>::infinity(), top = -bottom;
    // Stays 0 while every bound is finite: anything times 0 is 0, but infinity or NaN times 0 is NaN.
    float notFinite = 0.0f;
    for (const Entry& e : swept_) {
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
    span_.resize(swept_.size());
    for (size_t i = 0; i < swept_.size(); ++i) {
        const Entry& e = swept_[i];
        const uint32_t first = bandOf(e.y0), last = bandOf(e.y1);
        span_[i] = {static_cast<uint8_t>(first), static_cast<uint8_t>(last)};
        for (uint32_t b = first; b <= last; ++b) ++start_[e.group * kPlaces + b];
    }
    uint32_t sum = 0;
    for (size_t g = 0; g < kGroups; ++g) {
        if (!sweptGroup_[g]) continue;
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
    for (uint32_t i = 0; i < swept_.size(); ++i) {
        const Entry& e = swept_[i];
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
