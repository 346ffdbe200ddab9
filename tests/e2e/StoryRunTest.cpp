// The story screen through the runner: the text typed by the frame in two languages, its font on
// a smaller screen, and the way back to the hangar.
#include <gtest/gtest.h>

#include "tests/e2e/RunnerRun.h"

namespace {

using e2e::run;
using e2e::RunResult;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StoryRun, TheStoryTypesByTheFrameInTheSystemLanguagesVersion) {
    RunResult tw = run({"--headless", "--scene", "Story", "--lang", "zh_TW", "--frames", "30", "--print", "ui"});
    ASSERT_EQ(tw.code, 0) << tw.err;
    EXPECT_TRUE(has(tw.out, R"("Page/dialogText":{"on":true,"text":"我在太空戰","fontSize":60,)")) << tw.out;
    RunResult en = run({"--headless", "--scene", "Story", "--lang", "en_US.UTF-8", "--frames", "7", "--print", "ui"});
    ASSERT_EQ(en.code, 0) << en.err;
    EXPECT_TRUE(has(en.out, R"("text":"I've",)")) << en.out;
}

TEST(StoryRun, TheFontFollowsTheScreensWidthAndTheBackButtonLeadsToTheHangar) {
    RunResult small = run({"--headless", "--scene", "Story", "--screen", "540x960", "--frames", "2", "--print", "ui"});
    ASSERT_EQ(small.code, 0) << small.err;
    EXPECT_TRUE(has(small.out, R"("fontSize":30,)")) << small.out;
    std::string path = e2e::tempFile("story_back.txt", "5 tap Screen/BackToHangar\n");
    RunResult back = run({"--headless", "--scene", "Story", "--frames", "20", "--input", path, "--print-state"});
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_TRUE(has(back.out, R"("scene":"Main")")) << back.out.substr(0, 300);
}

}  // namespace
