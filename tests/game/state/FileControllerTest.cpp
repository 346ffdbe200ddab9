/*
 * Runs the FileController component in a real engine and checks which cells of Units.csv it
 * reports in the log. The fixture points the data path at a scratch folder; a test then writes
 * Res/Units.csv or leaves it out, and runReport steps the engine once and filters the captured
 * log. The data path is global, so it is saved before a test and restored afterwards.
 */
#include "game/state/FileController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

namespace game {
namespace {

class UnitTableReport : public ::testing::Test {
protected:
    void SetUp() override {
        previousDataPath_ = dataPath();
        folder_ = std::filesystem::path(testing_support::scratchDir()) /
                  ("units_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_ / "Res");
        setDataPath(folder_.string());
    }
    void TearDown() override {
        // Restored before the folder is deleted, so the data path does not name a missing folder
        // and the DataPath test below can still see the default.
        setDataPath(previousDataPath_);
        std::filesystem::remove_all(folder_);
    }
    void writeUnits(const std::string& text) { std::ofstream(folder_ / "Res" / "Units.csv") << text; }
    // The report lines, in the order they were written.
    std::vector<std::string> runReport() {
        engine_.createObject("Files")->addComponent<FileController>();
        engine_.step();
        std::vector<std::string> report;
        // rfind with position 0 is a prefix test; it leaves out other lines, such as those about
        // finding the file.
        for (const std::string& line : log_.lines)
            if (line.rfind("读取", 0) == 0) report.push_back(line);
        return report;
    }

    std::string previousDataPath_;
    std::filesystem::path folder_;
    testing_support::LogCapture log_;
    eng::Engine engine_;
};

TEST_F(UnitTableReport, LogsNameIntegerAndFloatCellsOfTheFirstUnitRow) {
    // The reported cells are in row 1, below the header, at columns 1, 2 and 8.
    writeUnits("id,name,hp,c3,c4,c5,c6,c7,speed\n0,战机,120,x,x,x,x,x,2.5\n");
    EXPECT_EQ(runReport(), (std::vector<std::string>{"读取名称：战机", "读取整型：120", "读取浮点数：2.5"}));
}

TEST_F(UnitTableReport, StopsAtTheFirstCellThatIsNotThere) {
    writeUnits("header\n0,scout,7\n");
    EXPECT_EQ(runReport(), (std::vector<std::string>{"读取名称：scout", "读取整型：7"}));
}

TEST_F(UnitTableReport, AMissingTableIsLoggedAndReportsNothing) {
    EXPECT_TRUE(runReport().empty());
    EXPECT_TRUE(log_.has("I can't find file!"));
}

TEST(DataPath, DefaultsToTheFolderOfTheProgram) {
    const std::filesystem::path path(dataPath());
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
}

}  // namespace
}  // namespace game
