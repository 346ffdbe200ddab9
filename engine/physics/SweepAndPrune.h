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
        for (Group& g : groups_) g.clear();
        for (uint32_t i = 0; i < entries_.size(); ++i)
            if (const Entry& e = entries_[i]; e.group != kNoGroup) groups_[e.group].add(i, e);
        for (size_t ga = 0; ga < kGroups; ++ga) {
            if (groups_[ga].at.empty()) continue;
            for (size_t gb = ga; gb < kGroups; ++gb) {
                if (groups_[gb].at.empty() || !meet(ga, gb)) continue;
                if (ga == gb)
                    sweepWithin(groups_[ga], f);
                else
                    sweepBetween(groups_[ga], groups_[gb], f);
            }
        }
    }

private:
    // A group's bounds in x order, packed apart from the rest of the entries so that the sweep
    // reads them in one run, and where each came from.
    struct Bounds {
        float x0, x1, y0, y1;
    };
    struct Group {
        std::vector<Bounds> bounds;
        std::vector<uint32_t> at;  // index into entries_
        void clear() {
            bounds.clear();
            at.clear();
        }
        void add(uint32_t i, const Entry& e) {
            bounds.push_back({e.x0, e.x1, e.y0, e.y1});
            at.push_back(i);
        }
    };

    static bool overlapY(const Bounds& a, const Bounds& b) { return (b.y0 <= a.y1) & (a.y0 <= b.y1); }

    // One group in x order against itself.
    template <class F>
    void sweepWithin(const Group& g, F& f) {
        const size_t n = g.at.size();
        near_.resize(n);
        const Bounds* bounds = g.bounds.data();
        uint32_t* near = near_.data();
        for (size_t i = 0; i < n; ++i) {
            const Bounds a = bounds[i];
            // Gathered without a branch on the y test: about half of the x neighbours fail it at
            // random, and a mispredicted branch for each costs more than the test.
            size_t count = 0;
            for (size_t j = i + 1; j < n && bounds[j].x0 <= a.x1; ++j) {
                near[count] = static_cast<uint32_t>(j);
                count += overlapY(a, bounds[j]);
            }
            for (size_t k = 0; k < count; ++k) f(entries_[g.at[i]], entries_[g.at[near[k]]]);
        }
    }

    // Two groups in x order against each other: whichever entry starts first (the first group's
    // on a tie) takes the other group's entries that start within it, so each pair comes once.
    template <class F>
    void sweepBetween(const Group& p, const Group& q, F& f) {
        const Bounds* pb = p.bounds.data();
        const Bounds* qb = q.bounds.data();
        const size_t np = p.at.size(), nq = q.at.size();
        size_t i = 0, j = 0;
        while (i < np && j < nq) {
            if (pb[i].x0 <= qb[j].x0) {
                const Bounds a = pb[i];
                for (size_t k = j; k < nq && qb[k].x0 <= a.x1; ++k)
                    if (overlapY(a, qb[k])) f(entries_[p.at[i]], entries_[q.at[k]]);
                ++i;
            } else {
                const Bounds b = qb[j];
                for (size_t k = i; k < np && pb[k].x0 <= b.x1; ++k)
                    if (overlapY(b, pb[k])) f(entries_[q.at[j]], entries_[p.at[k]]);
                ++j;
            }
        }
    }

    std::vector<Entry> entries_;
    std::vector<uint32_t> near_;
    Group groups_[kGroups];
    size_t sorted_ = 0;  // entries_[0, sorted_) were in order after the last sort
};

}  // namespace eng
