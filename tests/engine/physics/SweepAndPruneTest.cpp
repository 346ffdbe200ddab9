// The broad phase finds each pair of overlapping bounds once, whatever the crowd's shape: checked
// against every pair tested by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/SweepAndPrune.h"

using namespace eng;

namespace {

// Edges belong to the box: byHand counts two boxes that share just an edge or a corner as
// overlapping. So x0 may equal x1 and y0 may equal y1, but neither pair may be reversed.
struct Box {
    float x0, x1, y0, y1;
    uint8_t group;
};

using Pairs = std::map<std::pair<uint32_t, uint32_t>, int>;  // by slots, lower first: times found
using Meet = std::function<bool(size_t, size_t)>;

// Writes 1 for each overlapping pair, with i below j, so the key has the lower slot first as in
// swept. Comparing the two maps then fails on a missed pair, an extra pair and a pair found twice.
Pairs byHand(const std::vector<Box>& boxes, const Meet& meet) {
    Pairs out;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.group == SweepAndPrune::kNoGroup || b.group == SweepAndPrune::kNoGroup) continue;
            // The lower group goes first, which firstTwoOnly relies on: groups 1 and 0 are asked
            // about as (0, 1). Boxes of one group are asked about too, so under that rule (0, 0)
            // does not meet.
            if (!meet(std::min(a.group, b.group), std::max(a.group, b.group))) continue;
            if (b.x0 <= a.x1 && a.x0 <= b.x1 && b.y0 <= a.y1 && a.y0 <= b.y1) out[{i, j}] = 1;
        }
    return out;
}

// Steps the sweep twice, the boxes moved between, as the physics module does.
Pairs swept(SweepAndPrune& sweep, const std::vector<Box>& boxes, const Meet& meet) {
    // The sweep keeps its entries between calls. Counting them over all lists gives the first slot
    // not yet added, so the first call adds every box and the second adds none. This holds because
    // slots are added here in order from 0.
    size_t entries = 0;
    sweep.forEachList([&](const std::vector<SweepAndPrune::Entry>& list) { entries += list.size(); });
    for (size_t slot = entries; slot < boxes.size(); ++slot)
        sweep.add(static_cast<uint32_t>(slot), static_cast<uint32_t>(slot + 1));
    // Entries are matched to boxes by slot, not by place in the list. Bounds and group are written
    // anew before every sweep, so a box can change its group between two steps.
    sweep.forEachList([&](std::vector<SweepAndPrune::Entry>& list) {
        for (SweepAndPrune::Entry& e : list) {
            const Box& b = boxes[e.slot];
            e.x0 = b.x0;
            e.x1 = b.x1;
            e.y0 = b.y0;
            e.y1 = b.y1;
            e.group = b.group;
        }
    });
    Pairs out;
    sweep.sweepGroups(meet, [&](const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) {
        // Counts up instead of setting 1, so a pair reported twice shows as 2 and differs from
        // byHand. The two entries may come in either order, hence the min and max.
        ++out[{std::min(a.slot, b.slot), std::max(a.slot, b.slot)}];
    });
    return out;
}

struct Crowd {
    const char* what;
    size_t count;
    float height;  // the crowd spreads over x in [0, 10] and y in [0, height]
    int groups;
    std::function<void(std::vector<Box>&)> touch;  // changes a few boxes after they are drawn
    Meet meet;
    std::function<void(std::vector<Box>&)> between = {};  // changes them again before the second step
};

// The first n boxes go to the group.
std::function<void(std::vector<Box>&)> fewOf(size_t n, uint8_t group) {
    // Both values are captured by copy, since the returned function outlives this call. The crowd
    // must hold at least n boxes.
    return [n, group](std::vector<Box>& boxes) {
        for (size_t i = 0; i < n; ++i) boxes[i].group = group;
    };
}

TEST(SweepAndPrune, FindsEachOverlappingPairOnceInCrowdsOfEveryShape) {
    const Meet all = [](size_t, size_t) { return true; };
    const Meet firstTwoOnly = [](size_t a, size_t b) { return a == 0 && b == 1; };
    const auto edgesOnBands = [](std::vector<Box>& boxes) {
        // Pairs that only touch at an edge or a corner, and flat boxes on whole numbers.
        for (size_t i = 0; i + 1 < boxes.size(); i += 7) {
            // Box i + 1 starts exactly where box i ends on both axes. The max calls below keep it
            // from being reversed: with box i ending at x 2.5, a neighbour at 1 to 1.4 becomes 2.5
            // to 2.5.
            boxes[i + 1].y0 = boxes[i].y1;
            boxes[i + 1].x0 = boxes[i].x1;
            boxes[i + 1].x1 = std::max(boxes[i + 1].x1, boxes[i + 1].x0);
            boxes[i + 1].y1 = std::max(boxes[i + 1].y1, boxes[i + 1].y0);
        }
        for (size_t i = 0; i < boxes.size(); i += 11) boxes[i].y0 = boxes[i].y1 = static_cast<float>(i % 50);
    };
    const auto tallOnes = [](std::vector<Box>& boxes) {
        for (size_t i = 0; i < boxes.size(); i += 13) {
            // Boxes are drawn with y0 from 0 to 100, so -1 to 101 overlaps all of them in y, and x
            // alone decides the pair.
            boxes[i].y0 = -1.0f;
            boxes[i].y1 = 101.0f;
        }
    };
    // Adding a finite step to infinity leaves it infinite, so the bound is still endless in the
    // second step.
    const auto oneEndless = [](std::vector<Box>& boxes) { boxes[5].y1 = std::numeric_limits<float>::infinity(); };
    const auto someLeft = [](std::vector<Box>& boxes) {
        // These boxes still get entries in the sweep, but must appear in no pair.
        for (size_t i = 0; i < boxes.size(); i += 5) boxes[i].group = SweepAndPrune::kNoGroup;
    };
    const Crowd crowds[] = {
        {"a few, in one band", 40, 10.0f, 1, {}, all},
        {"a tall column", 1500, 100.0f, 1, {}, all},
        {"edges touching, and boxes of no height", 1500, 50.0f, 1, edgesOnBands, all},
        {"boxes that reach through every band", 900, 100.0f, 1, tallOnes, all},
        {"three groups that all meet", 1200, 60.0f, 3, {}, all},
        {"three groups, two of which meet", 1200, 60.0f, 3, {}, firstTwoOnly},
        {"one bound endless", 800, 40.0f, 2, oneEndless, all},
        {"some out of the sweep", 800, 40.0f, 2, someLeft, all},
        {"all on one line", 600, 0.0f, 1, {}, all},
        // A crowd that meets only a few is tested against them directly, not swept.
        {"a crowd that meets only three", 1500, 100.0f, 1, fewOf(3, 1), all},
        {"a crowd and as many as are tested directly", 1200, 60.0f, 1, fewOf(SweepAndPrune::kFew, 1), all},
        {"a crowd and one more than that", 1200, 60.0f, 1, fewOf(SweepAndPrune::kFew + 1, 1), all},
        {"two crowds that meet, and a few that meet both", 1200, 60.0f, 2, fewOf(3, 2), all},
        {"a few among themselves", 6, 1.0f, 1, {}, all},
        {"a few that grow past the limit", 900, 40.0f, 1, fewOf(SweepAndPrune::kFew, 1), all,
         fewOf(SweepAndPrune::kFew + 2, 1)},
        {"a crowd that shrinks to a few", 900, 40.0f, 2, {}, all,
         [](std::vector<Box>& boxes) {
             for (size_t i = 0; i < boxes.size(); ++i) boxes[i].group = i < 4 ? 1 : 0;
         }},
    };
    // One fixed seed serves all rows, so each run draws the same boxes. A row added in the middle
    // changes the boxes of the rows after it.
    Random random(11);
    for (const Crowd& crowd : crowds) {
        // A new sweep for each crowd, but the same one for both of its steps, so the second step
        // meets what the first left behind.
        SweepAndPrune sweep;
        std::vector<Box> boxes;
        for (size_t i = 0; i < crowd.count; ++i) {
            const float x = random.range(0.0f, 10.0f), y = random.range(0.0f, crowd.height);
            const float w = random.range(0.0f, 0.6f), h = random.range(0.0f, 1.5f);
            boxes.push_back({x, x + w, y, crowd.height > 0.0f ? y + h : y,
                             static_cast<uint8_t>(random.range(0, crowd.groups))});
        }
        if (crowd.touch) crowd.touch(boxes);
        EXPECT_EQ(swept(sweep, boxes, crowd.meet), byHand(boxes, crowd.meet)) << crowd.what;
        for (Box& b : boxes) {
            // One shift for both edges of an axis keeps the box's size, and so keeps its edges in
            // order.
            const float dx = random.range(-0.3f, 0.3f), dy = random.range(-0.3f, 0.3f);
            b.x0 += dx;
            b.x1 += dx;
            b.y0 += dy;
            b.y1 += dy;
        }
        if (crowd.between) crowd.between(boxes);
        EXPECT_EQ(swept(sweep, boxes, crowd.meet), byHand(boxes, crowd.meet)) << crowd.what << ", moved";
    }
}

}  // namespace
