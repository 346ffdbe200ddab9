#include "game/screens/StatisticsPage.h"

#include "game/state/SaturatingInt.h"

namespace game::statistics_page {

int32_t average(int32_t total, int32_t count) {
    if (count == 0) return 0;
    return clampToInt(int64_t{total} / count);
}

Page compute(const Stored& s) {
    Page p;
    // The longest battle goes through a float and back: the largest ints come back as 2^31, which
    // must saturate, not wrap.
    p.times1 = static_cast<float>(s.timeMax);
    p.longest = durations::minutesSeconds(truncToInt(p.times1));
    const int32_t averageTime = average(s.timeTotal, s.games);
    p.times2 = static_cast<float>(averageTime);
    p.average = durations::minutesSeconds(averageTime);
    p.times3 = static_cast<float>(s.timeTotal);
    p.total = durations::hoursMinutesSeconds(s.timeTotal);

    hangar_texts::StatsFigures& f = p.figures;
    f.totalGems = s.totalGems;
    f.totalWaves = s.totalWaves;
    f.totalScore = s.totalScore;
    f.averageGems = average(s.totalGems, s.games);
    f.averageWaves = average(s.totalWaves, s.games);
    f.averageScore = average(s.totalScore, s.games);
    f.averageTime = durations::clock(p.average);
    f.totalTime = durations::clock(p.total);
    return p;
}

}  // namespace game::statistics_page
