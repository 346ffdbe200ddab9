#pragma once
// Local date and time to the second, without a time zone, and its one text form
// "YYYY-MM-DD HH:MM:SS" (the form stored in settings). The parser takes exactly that form and
// nothing else: no blanks around the separators, no missing leading zeros, no trailing text, and
// every field in range (a 30 February or a 24th hour is refused, not rolled over).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct DateTime {
    int year = 1970;   // 1..9999
    int month = 1;     // 1..12
    int day = 1;       // 1..days of the month
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..59
    constexpr bool operator==(const DateTime&) const = default;
};

bool isValid(const DateTime& t);
std::string formatDateTime(const DateTime& t);
std::optional<DateTime> parseDateTime(std::string_view text);

// Seconds from 1970-01-01 00:00:00 on the same calendar (negative before it), and back; a count
// outside the years 1 to 9999 comes back as the first or the last second of that range, so a
// clock that runs on from a late --now stops at 9999-12-31 23:59:59 and never shows a moment the
// parser refuses.
int64_t toSeconds(const DateTime& t);
DateTime fromSeconds(int64_t seconds);
// to - from, in minutes with the fraction of a minute.
double minutesBetween(const DateTime& from, const DateTime& to);

}  // namespace eng
