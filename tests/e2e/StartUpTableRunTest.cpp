// The unit table shipped beside the game: the first scene reads it at start-up and writes three
// of its cells to the developer log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/FileController.h"
#include "tests/e2e/BattleDriver.h"

namespace {

TEST(StartUpTable, TheFirstSceneReadsTheShippedUnitTableIntoTheLog) {
    std::vector<std::string> lines;
    const std::string previous = game::dataPath();
    game::setDataPath(BRAK_APP_DIR);  // where the built game looks: beside its executable
    {
        e2e::LogCapture quiet;
        eng::log::setSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
        app::Options o;
        std::string error;
        std::unique_ptr<app::Game> g = e2e::startHeadless(o, error);
        ASSERT_TRUE(g) << error;
        g->engine().run(3);
    }
    game::setDataPath(previous);
    auto logged = [&](const std::string& text) {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("file finded!"));
    EXPECT_TRUE(logged("读取名称：Dart"));
    EXPECT_TRUE(logged("读取整型：10"));
    EXPECT_TRUE(logged("读取浮点数：2.0"));
    EXPECT_FALSE(logged("I can't find file!"));
}

}  // namespace
