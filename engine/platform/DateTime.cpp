#include "engine/platform/DateTime.h"

#include <cstdio>

namespace eng {

namespace {
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to y-m-d on the proleptic Gregorian calendar (Howard Hinnant's method).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years start in March here, which puts the leap day last: January and February belong to the
    // year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 becomes -400 and
    // falls in era -1, not 0.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // With March as month 0, April gives (153 * 1 + 2) / 5 = 31, the days before it.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096 -
    // 100 + 4 - 1 = 145999 gives year 399; without the final term it would give 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The digits of text[at, at + n) as a number, or -1 when any is not a digit.
int digits(std::string_view text, size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

bool isValid(const DateTime& t) {
    // The month is checked before daysInMonth uses it as a table index.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
    if (t.day < 1 || t.day > daysInMonth(t.year, t.month)) return false;
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

std::string formatDateTime(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    // Equal length keeps the fixed offsets below inside the text.
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != 'd' && text[i] != kShape[i]) return std::nullopt;
    DateTime t{digits(text, 0, 4), digits(text, 5, 2),  digits(text, 8, 2),
               digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2)};
    if (!isValid(t)) return std::nullopt;  // a -1 from a non-digit fails here too
    return t;
}

int64_t toSeconds(const DateTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

DateTime fromSeconds(int64_t seconds) {
    // Held to the years the text form has room for, so that every moment a clock shows reads back
    // (a clock run on past the last second of 9999 would otherwise write a five-digit year).
    static const int64_t kFirst = toSeconds({1, 1, 1, 0, 0, 0});
    static const int64_t kLast = toSeconds({9999, 12, 31, 23, 59, 59});
    seconds = seconds < kFirst ? kFirst : seconds > kLast ? kLast : seconds;
    int64_t days = floorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    DateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

double minutesBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(toSeconds(to) - toSeconds(from)) / 60.0;
}

}  // namespace eng
