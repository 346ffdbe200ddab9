#pragma once
// The figures of the hangar's statistics page, worked out from the stored statistics in one
// place: the longest battle, the average and total battle times, and the averages per battle.
// Stored values can be anything a damaged or edited store holds (a negative time, a longest
// battle of the largest int, a battle count of 0), and each still gives a figure, never a wrapped
// or undefined one.
#include <cstdint>

#include "game/screens/HangarTexts.h"
#include "game/state/Durations.h"

namespace game::statistics_page {

// The stored keys the page reads, as read.
struct Stored {
    int32_t timeMax = 0;    // "data_timemax"
    int32_t timeTotal = 0;  // "data_timetotal"
    int32_t games = 0;      // "data_games"
    int32_t totalGems = 0;  // "data_totalgem"
    int32_t totalWaves = 0; // "data_wavetotal"
    int32_t totalScore = 0; // "data_killstotal"
};

struct Page {
    float times1 = 0.0f, times2 = 0.0f, times3 = 0.0f;  // longest, average and total time as floats
    durations::MinutesSeconds longest, average;
    durations::HoursMinutesSeconds total;
    hangar_texts::StatsFigures figures;  // the block of averages and totals, times included
};

// Integer division truncating toward zero, 0 for a divisor of 0, and no overflow for the one
// quotient that does not fit (the lowest int over -1).
int32_t average(int32_t total, int32_t count);

Page compute(const Stored& s);

}  // namespace game::statistics_page
