#pragma once
// Inside the physics module: the broad phase. Bounds are kept sorted by their left edge from one
// step to the next, so an insertion sort finds the new order in about linear time while things
// move a little each frame; a sweep along x then yields each pair whose bounds overlap once.
//
// Box2D's own broad phase was measured here first, on two thousand bullets all over the screen:
// its dynamic tree (one query per collider, or Box2D's moved-proxy pairing) costs two to three
// times this sweep, and its world with the contact manager about eight times. The shapes and the
// exact tests stay Box2D's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class SweepAndPrune {
public:
    struct Entry {
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        uint32_t slot = 0;
        uint32_t serial = 0;  // 0: left the world; dropped at the next sort
    };

    // A new entry; it is merged into the order at the next sort.
    void add(uint32_t slot, uint32_t serial) { entries_.push_back({0, 0, 0, 0, slot, serial}); }
    // The caller refreshes bounds and clears the serial of entries that left, before sort().
    std::vector<Entry>& entries() { return entries_; }
    void sort();

    // Calls f(a, b) once for each pair of entries whose bounds overlap (edges touching count).
    template <class F>
    void sweep(F&& f) {
        const size_t n = entries_.size();
        near_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Entry& a = entries_[i];
            // Gathered without a branch on the y test: about half of the x neighbours fail it at
            // random, and a mispredicted branch for each costs more than the test.
            size_t count = 0;
            for (size_t j = i + 1; j < n && entries_[j].x0 <= a.x1; ++j) {
                near_[count] = static_cast<uint32_t>(j);
                count += (entries_[j].y0 <= a.y1) & (a.y0 <= entries_[j].y1);
            }
            for (size_t k = 0; k < count; ++k) f(a, entries_[near_[k]]);
        }
    }

private:
    std::vector<Entry> entries_;
    std::vector<uint32_t> near_;
    size_t sorted_ = 0;  // entries_[0, sorted_) were in order after the last sort
};

}  // namespace eng
