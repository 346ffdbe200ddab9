#pragma once
// Inside the physics module: the broad phase. Bounds are kept sorted by their left edge from one
// step to the next, so an insertion sort finds the new order in about linear time while things
// move a little each frame; a sweep along x then yields each pair whose bounds overlap once.
// Entries come in groups (the physics module's are tags), and only groups that meet are looked
// at against each other: the bullets of a crowded screen mostly meet nothing but the ship.
//
// A crowd that meets only a few entries is not sorted or swept at all: where one side of two
// groups that meet has at most kFew entries, each of those is tested against every entry of the
// other side, which for a few costs less than keeping the crowd in order. Only the groups that
// meet another large group (or themselves while large) are kept sorted and swept; an entry moves
// between the sorted list and the loose one as its group's size or meetings change.
//
// Box2D's own broad phase was measured here first, on two thousand small colliders all over the screen:
// its dynamic tree (one query per collider, or Box2D's moved-proxy pairing) costs two to three
// times this sweep, and its world with the contact manager about eight times. The shapes and the
// exact tests stay Box2D's.
#include <algorithm>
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

    // A new entry; it joins the sorted ones, if its group is swept, at the next sweepGroups.
    void add(uint32_t slot, uint32_t serial) { loose_.push_back({0, 0, 0, 0, slot, serial, kNoGroup}); }
    // Calls f(list) for each list of entries (a std::vector<Entry>&): the caller refreshes their
    // bounds and groups and clears the serial of entries that left, before sweepGroups.
    template <class F>
    void forEachList(F&& f) {
        f(swept_);
        f(loose_);
    }

    // Calls f(a, b) once for each pair of entries whose bounds overlap (edges touching count) and
    // whose groups meet: meet(ga, gb) (ga <= gb) tells whether any pair of entries from those two
    // groups may matter. Entries of group kNoGroup are left out. Each group is looked at against
    // the groups it meets alone, so that a crowd that only meets a few (bullets that only ever hit
    // the ship) costs nearly nothing. The pairs come in no particular order.
    //
    // A crowd spread down a tall screen is swept in horizontal bands: each entry goes into every
    // band that its bounds reach, in x order, and a pair is taken only in the band that holds the
    // higher of its two bottom edges (both reach it), so each still comes once while the sweep
    // passes over a band's x neighbours instead of the whole column's. Bounds that are not all
    // finite are swept as one band, as they always were.
    static constexpr uint8_t kNoGroup = 0xff;
    static constexpr size_t kGroups = 64;
    static constexpr uint32_t kFew = 8;
    template <class Meet, class F>
    void sweepGroups(Meet&& meet, F&& f) {
        chooseSwept(meet);
        sort();
        layOut();
        gatherMembers();
        forEachMeeting(meet, [&](size_t ga, size_t gb, bool few) {
            if (few) {
                testDirectly(ga, gb, f);
                return;
            }
            for (uint32_t band = 0; band < bands_; ++band) {
                if (ga == gb)
                    sweepWithin(segment(ga, band), band, f);
                else
                    sweepBetween(segment(ga, band), segment(gb, band), band, f);
            }
        });
    }

private:
    // A group's entries in one band, in x order, packed apart from the rest of the entries so
    // that the sweep reads them in one run: their bounds, where each came from, and the band of
    // each one's bottom edge.
    struct Bounds {
        float x0, x1, y0, y1;
    };
    struct Segment {
        uint32_t begin, end;
    };
    static constexpr uint32_t kMaxBands = 32;
    static constexpr size_t kEntriesPerBand = 64;

    Segment segment(size_t group, uint32_t band) const {
        const size_t at = group * (kMaxBands + 1) + band;
        return {start_[at], start_[at + 1]};
    }
    // Only for finite y, or with one band; rising with y, so an entry's bands run from its
    // bottom edge's to its top edge's.
    uint32_t bandOf(float y) const {
        if (bands_ == 1) return 0;
        const float t = std::min(std::max((y - bottom_) * perBand_, 0.0f), static_cast<float>(bands_ - 1));
        return static_cast<uint32_t>(t);
    }
    // Drops the entries that left, counts each group, and marks the groups that meet another
    // large one; their entries go to the sorted list, the others' to the loose one.
    template <class Meet>
    void chooseSwept(Meet& meet) {
        countGroups();
        for (size_t g = 0; g < kGroups; ++g) sweptGroup_[g] = directGroup_[g] = false;
        forEachMeeting(meet, [this](size_t ga, size_t gb, bool few) {
            bool* marks = few ? directGroup_ : sweptGroup_;
            marks[ga] = marks[gb] = true;
        });
        moveBetweenLists();
    }
    // Calls f(ga, gb, few) for each pair of groups ga <= gb that have entries this step and meet;
    // few: one side has at most kFew entries, so the pair is tested directly instead of swept.
    template <class Meet, class F>
    void forEachMeeting(Meet& meet, F&& f) const {
        for (size_t ga = 0; ga < kGroups; ++ga) {
            if (count_[ga] == 0) continue;
            for (size_t gb = ga; gb < kGroups; ++gb)
                if (count_[gb] != 0 && meet(ga, gb)) f(ga, gb, count_[ga] <= kFew || count_[gb] <= kFew);
        }
    }
    bool isSwept(uint8_t group) const { return group < kGroups && sweptGroup_[group]; }
    void countGroups();
    void moveBetweenLists();
    void sort();
    void layOut();
    // Each group's entries, from either list, for the groups tested directly.
    void gatherMembers();

    static bool overlap(const Entry& a, const Entry& b) {
        return (b.x0 <= a.x1) & (a.x0 <= b.x1) & (b.y0 <= a.y1) & (a.y0 <= b.y1);
    }
    // Each of the smaller side's entries against every one of the other side.
    template <class F>
    void testDirectly(size_t ga, size_t gb, F& f) {
        if (ga == gb) {
            const Entry* const* m = members_.data() + memberStart_[ga];
            for (uint32_t i = 0; i < count_[ga]; ++i)
                for (uint32_t j = i + 1; j < count_[ga]; ++j)
                    if (overlap(*m[i], *m[j])) f(*m[i], *m[j]);
            return;
        }
        if (count_[ga] > count_[gb]) std::swap(ga, gb);
        const Entry* const* few = members_.data() + memberStart_[ga];
        const Entry* const* many = members_.data() + memberStart_[gb];
        for (uint32_t i = 0; i < count_[ga]; ++i) {
            const Entry& s = *few[i];
            for (uint32_t j = 0; j < count_[gb]; ++j)
                if (overlap(s, *many[j])) f(s, *many[j]);
        }
    }

    static bool overlapY(const Bounds& a, const Bounds& b) { return (b.y0 <= a.y1) & (a.y0 <= b.y1); }
    // Whether the pair of packed entries i and j belongs to this band.
    bool takenIn(uint32_t band, uint32_t i, uint32_t j) const { return (low_[i] > low_[j] ? low_[i] : low_[j]) == band; }

    // One segment in x order against itself.
    template <class F>
    void sweepWithin(Segment s, uint32_t band, F& f) {
        near_.resize(s.end - s.begin);
        const Bounds* bounds = packed_.data();
        uint32_t* near = near_.data();
        for (uint32_t i = s.begin; i < s.end; ++i) {
            const Bounds a = bounds[i];
            // Gathered without a branch on the y test: about half of the x neighbours fail it at
            // random, and a mispredicted branch for each costs more than the test.
            size_t count = 0;
            for (uint32_t j = i + 1; j < s.end && bounds[j].x0 <= a.x1; ++j) {
                near[count] = j;
                count += overlapY(a, bounds[j]);
            }
            for (size_t k = 0; k < count; ++k)
                if (takenIn(band, i, near[k])) f(swept_[from_[i]], swept_[from_[near[k]]]);
        }
    }

    // Two segments in x order against each other: whichever entry starts first (the first
    // segment's on a tie) takes the other segment's entries that start within it, so each pair
    // comes once.
    template <class F>
    void sweepBetween(Segment p, Segment q, uint32_t band, F& f) {
        const Bounds* bounds = packed_.data();
        uint32_t i = p.begin, j = q.begin;
        while (i < p.end && j < q.end) {
            if (bounds[i].x0 <= bounds[j].x0) {
                const Bounds a = bounds[i];
                for (uint32_t k = j; k < q.end && bounds[k].x0 <= a.x1; ++k)
                    if (overlapY(a, bounds[k]) && takenIn(band, i, k)) f(swept_[from_[i]], swept_[from_[k]]);
                ++i;
            } else {
                const Bounds b = bounds[j];
                for (uint32_t k = i; k < p.end && bounds[k].x0 <= b.x1; ++k)
                    if (overlapY(b, bounds[k]) && takenIn(band, j, k)) f(swept_[from_[j]], swept_[from_[k]]);
                ++j;
            }
        }
    }

    // The entries of swept groups, in x order after each sort, and all the others in any order.
    std::vector<Entry> swept_, loose_;
    std::vector<uint32_t> near_;
    // The packed entries, group by group and band by band; start_ holds where each group's band
    // begins (kMaxBands + 1 places a group).
    std::vector<Bounds> packed_;
    std::vector<uint32_t> from_;  // index into swept_
    std::vector<uint8_t> low_;    // band of the bottom edge
    struct Span {
        uint8_t first, last;
    };
    std::vector<Span> span_;  // by entry: the bands it reaches
    std::vector<uint32_t> start_, fill_;
    uint32_t count_[kGroups] = {};  // this step's entries of each group
    bool sweptGroup_[kGroups] = {};   // kept sorted and swept: it meets a large group
    bool directGroup_[kGroups] = {};  // tested directly against (or as) a few
    // By group: its entries, for the groups tested directly (memberStart_: where each begins).
    std::vector<const Entry*> members_;
    uint32_t memberStart_[kGroups + 1] = {};
    uint32_t bands_ = 1;
    float bottom_ = 0.0f, perBand_ = 0.0f;
    size_t sorted_ = 0;      // swept_[0, sorted_) were in order after the last sort
    size_t keptSorted_ = 0;  // as many of them stay, still in order, at the front
    std::vector<Entry> moving_;
};

}  // namespace eng
