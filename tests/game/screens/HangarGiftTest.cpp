// The hangar's timed gift without a screen: the frames its refresh runs on, the wait by the
// stored moment, the waiting text and the ad gift's amount.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/screens/HangarGift.h"
#include "tests/engine/support/LogCapture.h"

namespace {

namespace gift = game::hangar_gift;

std::vector<int> refreshFrames(float dt, int frames) {
    float timergiftUn = 0.0f;
    float rte = 5.0f;
    std::vector<int> at;
    for (int f = 1; f <= frames; ++f)
        if (gift::stepRefreshTimer(timergiftUn, rte, dt)) at.push_back(f);
    return at;
}

TEST(HangarGift, RefreshesCarryTheExcessOfTheFrameThatRanThem) {
    EXPECT_EQ(refreshFrames(1.0f / 60.0f, 700), (std::vector<int>{300, 360, 420, 480, 541, 602, 663}));
    EXPECT_EQ(refreshFrames(1.0f / 64.0f, 600), (std::vector<int>{320, 384, 448, 512, 576}));
    EXPECT_TRUE(refreshFrames(0.0f, 1000).empty()) << "stopped time never refreshes";
}

eng::DateTime at(const char* text) { return *eng::parseDateTime(text); }

TEST(HangarGift, TheWaitCountsFromTheStoredMomentEitherWay) {
    testing_support::LogCapture log;
    const eng::DateTime now = at("2026-03-01 12:00:00");
    struct Case {
        const char* stored;
        int timeJg;
        bool ready;
        int minutesLeft;
    };
    const Case cases[] = {
        {"2026-03-01 12:00:00", 5, false, 5},    // the gift just paid: the full wait
        {"2026-03-01 11:59:35", 5, false, 5},    // 25 s ago
        {"2026-03-01 11:59:30", 5, false, 5},    // 30 s ago
        {"2026-03-01 11:55:09", 5, false, 1},    // 4 min 51 s ago
        {"2026-03-01 11:55:01", 5, false, 1},    // 4 min 59 s ago
        {"2026-03-01 11:55:00", 5, true, 0},     // 5 min ago: ready
        {"2019-01-01 10:10:10", 5, true, 0},     // the fresh install's seed
        {"2026-03-01 11:49:30", 90, false, 80},  // 10.5 min ago with a 90-minute wait
        {"2026-03-01 12:10:00", 5, true, 0},     // 10 min ahead: the clock was set back
        {"2026-03-01 12:02:30", 5, false, 3},    // 2.5 min ahead
        {"2026-02-28 23:59:59", 1440, false, 720},  // a day's wait, across midnight
        {"", 5, true, 0},                        // never stored
        {"2019 - 01 - 01 10:10:10", 5, true, 0},  // not the stored form
        {"01/03/2026 11:59", 5, true, 0},
        {"2026-03-01 11:59:35 junk", 5, true, 0},
    };
    for (const Case& c : cases) {
        gift::GiftWait w = gift::giftWait(c.stored, now, c.timeJg);
        EXPECT_EQ(w.ready, c.ready) << c.stored;
        EXPECT_EQ(w.minutesLeft, c.minutesLeft) << c.stored;
    }
    EXPECT_EQ(log.count("is not a date and time"), 1u) << "a damaged text is said once";
}

TEST(HangarGift, TheStoredFormReadsBackAsTheSameMoment) {
    const eng::DateTime t = at("2026-12-27 09:05:07");
    EXPECT_EQ(gift::giftTimeText(t), "2026-12-27 09:05:07");
    EXPECT_EQ(eng::parseDateTime(gift::giftTimeText(t)), t);
    EXPECT_FALSE(gift::giftWait(gift::giftTimeText(t), t, 5).ready);
}

TEST(HangarGift, TheWaitingTextShowsHoursAndMinutesWithoutLeadingZeros) {
    EXPECT_EQ(gift::waitText(5), "0h 5m");
    EXPECT_EQ(gift::waitText(1), "0h 1m");
    EXPECT_EQ(gift::waitText(60), "1h 0m");
    EXPECT_EQ(gift::waitText(80), "1h 20m");
    EXPECT_EQ(gift::waitText(1500), "25h 0m");
}

TEST(HangarGift, TheAdGiftIsHalfTheBestBattlesGemsPlus1000) {
    EXPECT_EQ(gift::adGiftAmount(0), 1000);
    EXPECT_EQ(gift::adGiftAmount(1235), 1617);
    for (int32_t s = 0; s <= (1 << 24); ++s)
        if (gift::adGiftAmount(s) != s / 2 + 1000) FAIL() << s;
    EXPECT_EQ(gift::adGiftAmount(INT_MAX), (1 << 30) + 1000) << "the single-precision sum rounds a huge count";
}

}  // namespace
