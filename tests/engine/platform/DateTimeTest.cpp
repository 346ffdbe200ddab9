/*
 * Checks that a moment survives the trip to text and back and to seconds and back, that the parser
 * takes one strict form, and that clocks stay within years 1 to 9999. The clock tests read their
 * results through formatDateTime, so they depend on the text form that the first tests check.
 */
#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/LocalClock.h"

using namespace eng;

namespace {

TEST(DateTime, TheTextFormReadsBackAsTheSameMoment) {
    // The rows include a leap day, both ends of the year range and a moment before 1970.
    const DateTime moments[] = {
        {2019, 1, 1, 10, 10, 10}, {2024, 2, 29, 23, 59, 59}, {1, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59},
        {1969, 12, 31, 23, 0, 1},
    };
    for (const DateTime& t : moments) {
        std::string text = formatDateTime(t);
        auto back = parseDateTime(text);
        // Stops the test here on failure, since reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
        EXPECT_EQ(fromSeconds(toSeconds(t)), t) << text;
    }
    EXPECT_EQ(formatDateTime({2019, 1, 1, 10, 10, 10}), "2019-01-01 10:10:10");
    EXPECT_EQ(formatDateTime({7, 3, 4, 5, 6, 7}), "0007-03-04 05:06:07");
}

TEST(DateTime, TheParserRefusesWhatItWouldHaveToGuess) {
    const char* bad[] = {
        "2019 - 01 - 01 10:10:10",  // blanks around the separators
        "2019-01-01 10:10:10 ",     // trailing junk
        "2019-01-01 10:10:10Z",
        " 2019-01-01 10:10:10",
        "2019-1-1 10:10:10",        // missing leading zeros
        "2019/01/01 10:10:10",
        "2019-01-01T10:10:10",
        "2019-13-01 10:10:10",      // out-of-range fields
        "2019-00-10 10:10:10",
        "2019-02-29 10:10:10",      // not a leap year
        "2100-02-29 10:10:10",
        "2019-04-31 10:10:10",
        "2019-01-00 10:10:10",
        "2019-01-01 24:00:00",
        "2019-01-01 10:60:00",
        "2019-01-01 10:10:60",
        "0000-01-01 00:00:00",
        "2019-01-01 1a:10:10",
        "2019-01-01",
        "",
    };
    for (const char* text : bad) EXPECT_FALSE(parseDateTime(text).has_value()) << '"' << text << '"';
    // A century year is a leap year only if 400 divides it: 2000 has a February 29, while 2100 in
    // the list above has none.
    EXPECT_TRUE(parseDateTime("2000-02-29 00:00:00").has_value()) << "2000 is a leap year";
}

TEST(DateTime, MinutesBetweenTwoMomentsKeepTheFractionAndTheSign) {
    DateTime a{2019, 12, 31, 23, 58, 0};
    DateTime b{2020, 1, 1, 0, 3, 30};
    // Two minutes to midnight and three and a half after it, across the end of a year.
    EXPECT_DOUBLE_EQ(minutesBetween(a, b), 5.5);
    EXPECT_DOUBLE_EQ(minutesBetween(b, a), -5.5);
    EXPECT_DOUBLE_EQ(minutesBetween({2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}), 2 * 24 * 60.0);
}

TEST(LocalClocks, AFixedClockShowsItsMomentAndMovesWhenTold) {
    FixedClock clock({2019, 1, 1, 10, 10, 10});
    EXPECT_EQ(clock.now(), (DateTime{2019, 1, 1, 10, 10, 10}));
    // 3000 seconds take 10:10:10 to 11:00:10. The next step goes back 11 hours and 10 seconds to
    // midnight exactly, so one second more crosses into the year before.
    clock.advance(50 * 60);
    EXPECT_EQ(formatDateTime(clock.now()), "2019-01-01 11:00:10");
    clock.advance(-11 * 3600 - 10);
    EXPECT_EQ(formatDateTime(clock.now()), "2019-01-01 00:00:00");
    clock.advance(-1);
    EXPECT_EQ(formatDateTime(clock.now()), "2018-12-31 23:59:59");
}

// A clock run on past the last second the text form holds stops there, and what it shows still
// reads back: a gift time written from it is never a text the parser refuses.
TEST(LocalClocks, AClockRunPastTheYear9999StopsAtItsLastSecondAndStillParses) {
    FixedClock late({9999, 12, 31, 23, 59, 58});
    late.advance(1);
    EXPECT_EQ(formatDateTime(late.now()), "9999-12-31 23:59:59");
    late.advance(3600);
    EXPECT_EQ(formatDateTime(late.now()), "9999-12-31 23:59:59");
    EXPECT_TRUE(parseDateTime(formatDateTime(late.now())).has_value());
    FixedClock early({1, 1, 1, 0, 0, 1});
    early.advance(-86400);
    EXPECT_EQ(formatDateTime(early.now()), "0001-01-01 00:00:00");
    // The limit holds in fromSeconds itself: this count is over a hundred billion years.
    EXPECT_EQ(fromSeconds(INT64_MAX / 2), (DateTime{9999, 12, 31, 23, 59, 59}));
}

TEST(LocalClocks, TheSystemClockGivesAMomentThatParsesBack) {
    // Read once and kept, as a second reading could fall in the next second.
    DateTime now = SystemClock().now();
    EXPECT_TRUE(isValid(now));
    EXPECT_EQ(parseDateTime(formatDateTime(now)), now);
}

}  // namespace
