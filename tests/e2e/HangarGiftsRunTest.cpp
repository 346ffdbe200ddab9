// The hangar's gifts through the runner: when the first refresh comes, the wait by the local
// clock, the ad gift paid through a watched video, and the follow button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/RunnerRun.h"

namespace {

using e2e::run;
using e2e::RunResult;

// Plays the hangar in whole runs of the runner and looks for fragments of JSON in what each run
// prints at its end. Since only the end is printed, two moments of the same play are compared by
// running it again from the start with more frames.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> hangar(std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--scene", "Main", "--print", "settings,ui,platform"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Ready and waiting are two separate buttons, told apart by which one is on. The fragments stop
// after that field, so the rest of the object may change freely.
constexpr const char* kReady = R"("Hangar/SecondRow/giftButton":{"on":true,)";
constexpr const char* kWaiting = R"("Hangar/SecondRow/giftButtonUn":{"on":true,)";

TEST(HangarGiftsRun, OnAFreshStoreTheGiftIsReadyFromTheFirstRefresh) {
    // A step of 0.015625 is 1/64 of a second, exact in binary, so no rounding blurs the moment:
    // 320 frames make exactly 5 seconds and 319 stop one frame short.
    RunResult before = run(hangar({"--dt", "0.015625", "--frames", "319"}));
    ASSERT_EQ(before.code, 0) << before.err;
    EXPECT_FALSE(has(before.out, kReady));
    RunResult after = run(hangar({"--dt", "0.015625", "--frames", "320"}));
    EXPECT_TRUE(has(after.out, kReady)) << after.out;
    EXPECT_FALSE(has(after.out, kWaiting));
}

TEST(HangarGiftsRun, TheWaitCountsFromTheStoredGiftTimeByTheLocalClock) {
    RunResult recent = run(hangar({"--now", "2026-03-01 12:00:00", "--setting", "giftTime=2026-03-01 11:59:35",
                                   "--frames", "301"}));
    ASSERT_EQ(recent.code, 0) << recent.err;
    EXPECT_TRUE(has(recent.out, kWaiting));
    // The gift was taken 25 seconds before the start, so at most 4 minutes 35 seconds of the five
    // remain; the text shows 5 minutes, not 4.
    EXPECT_TRUE(has(recent.out, R"("Hangar/SecondRow/giftButtonUn/giftUnText":{"on":true,"text":"0h 5m",)"))
        << recent.out;
    RunResult due = run(hangar({"--now", "2026-03-01 12:00:00", "--setting", "giftTime=2026-03-01 11:55:00",
                                "--frames", "301"}));
    EXPECT_TRUE(has(due.out, kReady)) << due.out;
}

TEST(HangarGiftsRun, AWatchedVideoPaysTheAdGiftAndTheBankShowsItThreeSecondsLater) {
    // The tap waits until frame 310 because the gift button has to be on first; the test above
    // finds it ready by frame 301.
    const std::string script = e2e::tempFile("hangar_gift.txt", "310 tap Hangar/SecondRow/giftButton\n");
    auto at = [&](const char* frames) {
        return run(hangar({"--setting", "upgrade119=1", "--now", "2026-03-01 12:00:00", "--input", script, "--frames",
                           frames}));
    };
    RunResult paid = at("420");
    ASSERT_EQ(paid.code, 0) << paid.err;
    EXPECT_TRUE(has(paid.out, R"("gasV":1000,)"));
    EXPECT_TRUE(has(paid.out, R"("gas":1000,)"));
    EXPECT_TRUE(has(paid.out, R"("Hangar/giftEare/Gift/giftAddText":{"on":true,"text":"+1000",)")) << paid.out;
    // The payment comes before its display: at frame 420 the bank already holds 1000 while the top
    // bar still reads 0, and the run to frame 600 sees it catch up.
    EXPECT_TRUE(has(paid.out, R"("Hangar/TopBar/Gems/gasText":{"on":true,"text":"0",)")) << "not yet";
    EXPECT_TRUE(has(paid.out, R"(/giftUnText":{"on":true,"text":"0h 5m",)"));
    // The fragment leaves out the last digit, so any second from 0 to 9 after the start passes.
    EXPECT_TRUE(has(paid.out, R"("giftTime":"2026-03-01 12:00:0)")) << "the moment of the gift";
    RunResult later = at("600");
    EXPECT_TRUE(has(later.out, R"("Hangar/TopBar/Gems/gasText":{"on":true,"text":"1000",)")) << later.out;
    EXPECT_TRUE(has(later.out, R"("Hangar/giftEare":{"on":false,)"));
}

// The local clock stops at the last second its text form holds, so the gift time written at the
// end of the year 9999 still reads back and the next gift waits its five minutes.
TEST(HangarGiftsRun, AGiftAtTheLastSecondOfTheYear9999StillWaitsForTheNext) {
    const std::string script = e2e::tempFile("hangar_gift_late.txt", "310 tap Hangar/SecondRow/giftButton\n");
    // The clock starts two seconds before its end and the tap comes later than that, so the stored
    // time must be the final second. The run goes on long past the tap, so that a gift offered
    // again too early would show.
    RunResult r = run(hangar({"--setting", "upgrade119=1", "--now", "9999-12-31 23:59:58", "--input", script,
                              "--frames", "1500"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, R"("giftTime":"9999-12-31 23:59:59")")) << r.out;
    EXPECT_TRUE(has(r.out, R"("gasV":1000,)")) << "paid once";
    EXPECT_TRUE(has(r.out, kWaiting));
}

TEST(HangarGiftsRun, TheFollowButtonPaysOnceAndOpensTheStorePageEachTime) {
    const std::string script = e2e::tempFile("hangar_follow.txt", "5 tap Hangar/eare10/Panel/goTapButton10\n"
                                                                  "20 tap Hangar/eare10/Panel/goTapButton10\n");
    RunResult r = run(hangar({"--input", script, "--frames", "30"}));
    ASSERT_EQ(r.code, 0) << r.err;
    // Both taps have landed by frame 30, so a second payment would show as 200000 here.
    EXPECT_TRUE(has(r.out, R"("gasV":100000,)"));
    EXPECT_TRUE(has(r.out, R"("gas":100000,)"));
    EXPECT_TRUE(has(r.out, R"("guanzhu10W":1,)"));
    const std::string page = R"("https://play.example.com/store/apps/details?id=com.example.corvane")";
    // The closing bracket makes the list exact: the page twice and no third entry.
    EXPECT_TRUE(has(r.out, R"("urls":[)" + page + "," + page + "]")) << r.out.substr(r.out.find("platform"));
}

}  // namespace
