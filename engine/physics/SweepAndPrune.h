#pragma once
// Inside the physics module: the broad phase. Bounds are kept sorted by their left edge from one
// step to the next, so an insertion sort finds the new order in about linear time while things
// move a little each frame; a sweep along x then yields each pair whose bounds overlap once.
// Entries come in groups (the physics module's are tags), and only groups that meet are swept
// against each other: the bullets of a crowded screen mostly meet nothing but the ship.
//
// Box2D's own broad phase was measured here first, on two thousand small colliders all over the screen:
// its dynamic tree (one query per collider, or Box2D's moved-proxy pairing) costs two to three
// times this sweep, and its world with the contact manager about eight times. The shapes and the
// exact tests stay Box2D's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class SweepAndPrune {
public:
    // 32 bytes, aligned: the insertion sort moves entries as two whole 16-byte halves, which
    // the processor forwards from store to load; an odd size made each move wait on the last.
    struct alignas(16) Entry {
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        uint32_t slot = 0;
        uint32_t serial = 0;  // 0: left the world; dropped at the next sort
        uint8_t group = 0;    // see sweepGroups
    };

    // A new entry; it is merged into the order at the next sort.
    void add(uint32_t slot, uint32_t serial) { entries_.push_back({0, 0, 0, 0, slot, serial, kNoGroup}); }
    // The caller refreshes bounds and clears the serial of entries that left, before sort().
    std::vector<Entry>& entries() { return entries_; }
    void sort();

    // Calls f(a, b) once for each pair of entries whose bounds overlap (edges touching count) and
    // whose groups meet: meet(ga, gb) (ga <= gb) tells whether any pair of entries from those two
    // groups may matter. Entries of group kNoGroup are left out. Each group
    // is swept against the groups it meets alone, so that a crowd that only meets a few (bullets
    // that only ever hit the ship) costs nearly nothing.
    static constexpr uint8_t kNoGroup = 0xff;
    static constexpr size_t kGroups = 64;
    template <class Meet, class F>
    void sweepGroups(Meet&& meet, F&& f) {
        for (std::vector<uint32_t>& g : groups_) g.clear();
        for (uint32_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].group != kNoGroup) groups_[entries_[i].group].push_back(i);
        for (size_t ga = 0; ga < kGroups; ++ga) {
            if (groups_[ga].empty()) continue;
            for (size_t gb = ga; gb < kGroups; ++gb) {
                if (groups_[gb].empty() || !meet(ga, gb)) continue;
                if (ga == gb)
                    sweepWithin(groups_[ga], f);
                else
                    sweepBetween(groups_[ga], groups_[gb], f);
            }
        }
    }

private:
    bool overlapY(const Entry& a, const Entry& b) const { return (b.y0 <= a.y1) & (a.y0 <= b.y1); }

    // One list of entry indices in x order against itself.
    template <class F>
    void sweepWithin(const std::vector<uint32_t>& list, F& f) {
        const size_t n = list.size();
        near_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Entry& a = entries_[list[i]];
            // Gathered without a branch on the y test: about half of the x neighbours fail it at
            // random, and a mispredicted branch for each costs more than the test.
            size_t count = 0;
            for (size_t j = i + 1; j < n && entries_[list[j]].x0 <= a.x1; ++j) {
                near_[count] = list[j];
                count += overlapY(a, entries_[list[j]]);
            }
            for (size_t k = 0; k < count; ++k) f(a, entries_[near_[k]]);
        }
    }

    // Two lists in x order against each other: whichever entry starts first (the first list's on
    // a tie) takes the other list's entries that start within it, so each pair comes once.
    template <class F>
    void sweepBetween(const std::vector<uint32_t>& p, const std::vector<uint32_t>& q, F& f) {
        size_t i = 0, j = 0;
        while (i < p.size() && j < q.size()) {
            const Entry& a = entries_[p[i]];
            const Entry& b = entries_[q[j]];
            if (a.x0 <= b.x0) {
                for (size_t k = j; k < q.size() && entries_[q[k]].x0 <= a.x1; ++k)
                    if (overlapY(a, entries_[q[k]])) f(a, entries_[q[k]]);
                ++i;
            } else {
                for (size_t k = i; k < p.size() && entries_[p[k]].x0 <= b.x1; ++k)
                    if (overlapY(b, entries_[p[k]])) f(b, entries_[p[k]]);
                ++j;
            }
        }
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> near_;
    std::vector<uint32_t> groups_[kGroups];
    size_t sorted_ = 0;  // entries_[0, sorted_) were in order after the last sort
};

}  // namespace eng
