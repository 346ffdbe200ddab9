/*
 * Drives the process-wide CSV table with files written into a scratch folder named after the
 * running test, then compares the parsed rows and the typed reads. The load helper writes bytes to
 * t.csv and loads that file into the shared singleton, so a call replaces what the one before it
 * left there. Cells stay text in m_ArrayData; getInt and getFloat convert on reading and give an
 * empty optional where there is no cell or no number. Log lines are captured too, because the
 * outcome of opening a file is reported there.
 */
#include "game/state/CSV.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TempFolder.h"

namespace game {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class TableLoader : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share a folder and
        // cannot read each other's leftovers.
        folder_ = std::filesystem::path(testing_support::scratchDir()) /
                  ("csv_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps CR and LF as given; text mode on Windows would turn LF into CR LF and
        // spoil the line-end cases. The temporary stream closes at the end of the statement, so
        // the bytes are written out before loadFile opens the file.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // The result refers to the singleton itself, so a later load also changes what an earlier
    // reference shows.
    CSV& load(const std::string& bytes) {
        write("t.csv", bytes);
        CSV& table = CSV::GetInstance();
        table.loadFile(folder_.string(), "t.csv");
        return table;
    }
    std::filesystem::path folder_;
    testing_support::LogCapture log_;
};

TEST_F(TableLoader, SplitsLinesAndCellsAsAPlainTextReaderWould) {
    struct Case {
        const char* what;
        std::string bytes;
        Rows rows;
    };
    // A line end closes a row, and what follows the last one is a row only if it has text:
    // "a,b\nc,d\n" gives two rows, "a\n\nb\n" three. Commas separate cells, so ",," gives three
    // empty ones. The literal before "b" is split because b is a hex digit and would otherwise be
    // read as part of the \xBF escape.
    const Case cases[] = {
        {"line feeds", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"carriage returns", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"CR LF pairs", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"mixed line ends", "a\nb\r\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"no line end after the last line", "a,b", {{"a", "b"}}},
        {"LF CR is two line ends", "a\n\rb", {{"a"}, {""}, {"b"}}},
        {"CR CR LF is a line and an empty line", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
        {"an empty line is one empty cell", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"a lone line end", "\n", {{""}}},
        {"an empty file", "", {}},
        {"two commas in a row", "a,,b", {{"a", "", "b"}}},
        {"a trailing comma", "a,b,", {{"a", "b", ""}}},
        {"a leading comma", ",a", {{"", "a"}}},
        {"only commas", ",,", {{"", "", ""}}},
        {"blanks are kept", " a , b \t", {{" a ", " b \t"}}},
        {"quotes are ordinary characters", "\"a,b\",c", {{"\"a", "b\"", "c"}}},
        {"rows of different lengths", "a\nb,c,d\ne,f", {{"a"}, {"b", "c", "d"}, {"e", "f"}}},
        {"UTF-8 cells", "名称,战机\n", {{"名称", "战机"}}},
        {"a byte-order mark is not part of the first cell", "\xEF\xBB\xBFid,name\n", {{"id", "name"}}},
        {"a byte-order mark only at the start", "a\n\xEF\xBB\xBF" "b", {{"a"}, {"\xEF\xBB\xBF" "b"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(load(c.bytes).m_ArrayData, c.rows) << c.what;
}

TEST_F(TableLoader, JoinsFolderAndNameWithADoubleSlashAndSaysItFoundTheFile) {
    std::filesystem::create_directories(folder_ / "Res");
    std::ofstream(folder_ / "Res" / "Units.csv") << "x";
    CSV& table = CSV::GetInstance();
    table.loadFile((folder_ / "Res").string(), "Units.csv");
    EXPECT_EQ(table.m_ArrayData, (Rows{{"x"}}));
    EXPECT_TRUE(log_.has("file finded!"));
    EXPECT_FALSE(log_.has("I can't find file!"));
}

TEST_F(TableLoader, AFileThatCannotBeOpenedLeavesTheTableEmpty) {
    // Rows are loaded first, so that an empty table after the failed load shows they were dropped.
    load("old,table\nrow,two\n");
    ASSERT_FALSE(CSV::GetInstance().m_ArrayData.empty());
    // The load above succeeded and logged its own message, which would break the check below that
    // "file finded!" is absent.
    log_.lines.clear();

    CSV& table = CSV::GetInstance();
    table.loadFile(folder_.string(), "missing.csv");
    EXPECT_TRUE(table.m_ArrayData.empty());
    EXPECT_TRUE(log_.has("I can't find file!"));
    EXPECT_FALSE(log_.has("file finded!"));

    load("a");
    // On some platforms a folder can be opened like a file and fails only when read, so it is a
    // separate case from a missing name.
    std::filesystem::create_directories(folder_ / "adir");
    table.loadFile(folder_.string(), "adir");
    EXPECT_TRUE(table.m_ArrayData.empty()) << "a folder is no table";
}

TEST_F(TableLoader, LoadingASecondFileReplacesTheFirstCompletely) {
    load("a,b,c\nd,e,f\ng,h,i\n");
    CSV& table = load("x\n");
    EXPECT_EQ(table.m_ArrayData, (Rows{{"x"}}));
    // Row 1 and column 1 existed in the first table, so a load that merely overwrote cells would
    // still give a value here.
    EXPECT_FALSE(table.getString(1, 0).has_value());
    EXPECT_FALSE(table.getString(0, 1).has_value());
}

TEST_F(TableLoader, ReadsOutsideTheTableGiveNoValue) {
    // The rows differ in length on purpose: cell (1, 1) fits the width of row 0 but lies past the
    // single cell of row 1, so the limit has to come from the row being read.
    const CSV& table = load("a,b,c\nshort\n");
    EXPECT_EQ(table.getString(0, 2), "c");
    EXPECT_EQ(table.getString(1, 0), "short");
    struct Cell {
        int row;
        int col;
    };
    // Negative indices are tried on both axes because they would become huge unsigned values if
    // converted without a check.
    for (Cell c : {Cell{1, 1}, Cell{2, 0}, Cell{0, 3}, Cell{-1, 0}, Cell{0, -1}, Cell{1 << 30, 0}}) {
        EXPECT_FALSE(table.getString(c.row, c.col).has_value()) << c.row << "," << c.col;
        EXPECT_FALSE(table.getInt(c.row, c.col).has_value()) << c.row << "," << c.col;
        EXPECT_FALSE(table.getFloat(c.row, c.col).has_value()) << c.row << "," << c.col;
    }
}

TEST_F(TableLoader, CellsReadAsNumbersOnlyWhenTheyAreNumbers) {
    struct Case {
        const char* cell;
        std::optional<int32_t> asInt;
        std::optional<float> asFloat;
    };
    // Apart from blanks around it, the whole cell must be a number of the type asked for, so "4.5"
    // and "1e3" read as floats but not as integers. 2147483648 is one above the int32_t maximum,
    // yet exactly 2^31 as a float. 1e39 is above the float maximum of about 3.4e38 and gives no
    // value, not infinity.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {" 42 ", 42, 42.0f},
        {"+7", 7, 7.0f},
        {"-3", -3, -3.0f},
        {"2147483647", 2147483647, 2147483647.0f},
        {"2147483648", std::nullopt, 2147483648.0f},
        {"4.5", std::nullopt, 4.5f},
        {"-0.25", std::nullopt, -0.25f},
        {"1e3", std::nullopt, 1000.0f},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
    };
    std::string file;
    // Case i becomes row i, column 0. This holds because no cell contains a comma or a line end,
    // and because the empty cell still takes up a row.
    for (const Case& c : cases) file += std::string(c.cell) + "\n";
    const CSV& table = load(file);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(table.getInt(i, 0), cases[i].asInt) << '"' << cases[i].cell << '"';
        EXPECT_EQ(table.getFloat(i, 0), cases[i].asFloat) << '"' << cases[i].cell << '"';
    }
}

TEST_F(TableLoader, ThereIsOneTable) {
    EXPECT_EQ(&CSV::GetInstance(), &CSV::GetInstance());
    // The line above has already called GetInstance, so the holder is filled here even if the
    // instance is created on first use.
    EXPECT_EQ(CSV::csv.get(), &CSV::GetInstance());
}

}  // namespace
}  // namespace game
