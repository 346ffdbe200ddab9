#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/support/LogCapture.h"

namespace {

// A skipped step says who skipped it, on which object and why, once; a different object or reason
// still gets its own line.
TEST(LogTest, SkipOnceWarnsOncePerWhoObjectAndReason) {
    testing_support::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        eng::log::skipOnce("Mover", "ship", "no target");
        eng::log::skipOnce("Mover", "", "no target");
    }
    eng::log::skipOnce("Mover", "rock", "no target");
    eng::log::skipOnce("Mover", "ship", "no speed");
    const std::vector<std::string> expected{
        "Mover on 'ship': no target; step skipped",
        "Mover: no target; step skipped",
        "Mover on 'rock': no target; step skipped",
        "Mover on 'ship': no speed; step skipped",
    };
    EXPECT_EQ(log.lines, expected);
}

// A stand-in is named on the line, but a stand-in that changes from frame to frame (the value a
// step fell back on) does not repeat the warning; only the reason does.
TEST(LogTest, FallbackOnceNamesTheStandInAndWarnsOncePerWhoObjectAndReason) {
    std::vector<eng::LogLevel> levels;
    testing_support::LogCapture log;
    eng::log::setSink([&](eng::LogLevel level, std::string_view line) {
        levels.push_back(level);
        log.lines.emplace_back(line);
    });
    for (int frame = 0; frame < 3; ++frame) {
        eng::log::fallbackOnce("Mover", "ship", "speed -1 is not positive", eng::str("speed ", frame + 1));
        eng::log::fallbackOnce("Mover", "", "no track", "a straight line");
    }
    eng::log::fallbackOnce("Mover", "ship", "speed -2 is not positive", "speed 1");
    const std::vector<std::string> expected{
        "Mover on 'ship': speed -1 is not positive; using speed 1",
        "Mover: no track; using a straight line",
        "Mover on 'ship': speed -2 is not positive; using speed 1",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(levels, std::vector<eng::LogLevel>(3, eng::LogLevel::Warning));
}

}  // namespace
