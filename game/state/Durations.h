#pragma once
// Whole seconds shown as a clock: the battle's timer, and the longest, average and total battle
// times of the statistics page. Each figure has at least two digits, padded after a minus sign
// ("-05", as a stored negative time shows), and nothing is ever cut off ("62:05" after an hour).
#include <cstdint>
#include <string>

namespace game::durations {

struct MinutesSeconds {
    int32_t minutes = 0, seconds = 0;
};
struct HoursMinutesSeconds {
    int32_t hours = 0, minutes = 0, seconds = 0;
};

// Integer division and remainder, truncating toward zero like the rest of the game's arithmetic.
MinutesSeconds minutesSeconds(int32_t totalSeconds);
HoursMinutesSeconds hoursMinutesSeconds(int32_t totalSeconds);

// One figure with at least two digits: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string twoDigits(int32_t n);
// "MM:SS" and "HH:MM:SS", each figure as twoDigits gives it.
std::string clock(MinutesSeconds t);
std::string clock(HoursMinutesSeconds t);

}  // namespace game::durations
