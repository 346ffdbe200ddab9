#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/support/LogCapture.h"

namespace {

// A skipped step says who skipped it, on which object and why, once; a different object or reason
// still gets its own line.
TEST(LogTest, skipOnce_warns_once_per_who_object_and_reason) {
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

}  // namespace
