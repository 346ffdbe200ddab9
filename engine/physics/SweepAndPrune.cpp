#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace eng {

namespace {
bool leftOf(const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) { return a.x0 < b.x0; }
}  // namespace

void SweepAndPrune::sort() {
    // Drop the entries that left, keeping the order of the rest.
    size_t kept = 0, keptSorted = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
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

}  // namespace eng
