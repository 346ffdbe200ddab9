/*
 * Checks the headless runner and its command-line parser by their results: exit code 0 for a run
 * that was played and 2 for anything refused, the printed state, the screenshot and the log file.
 * Most tests go through the shared run helper, which resets the global state before each run,
 * while the option tests call the parser alone and start no game. Files that the runner reads are
 * closed before it starts, and what it writes is read back after it ends. The later tests push
 * values to the ends of their ranges and expect either a clear refusal or a battle that still
 * runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Runner.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/RunnerRun.h"

namespace {

using e2e::run;
using e2e::RunResult;

TEST(HeadlessRunner, PrintsTheFrameTheClockAndTheBattlesStartValues) {
    // Ten seconds of battle are played, so the values checked below must still hold after 600
    // frames and not just at the start.
    RunResult r = run({"--headless", "--frames", "600", "--scene", "Brakmoor", "--print-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(e2e::printed(r.out)["frame"], 600) << r.out;
    EXPECT_EQ(e2e::printed(r.out)["scene"], "Brakmoor");
    EXPECT_EQ(e2e::printed(r.out)["reviveNum"], 3) << "set by the battle's start";
    EXPECT_EQ(e2e::printed(r.out)["boomV"], 2);
    EXPECT_EQ(e2e::printed(r.out)["DropG"], 1) << "a default nothing changes";
    EXPECT_EQ(e2e::printed(r.out)["objects"]["MainCamera"], 1) << "live objects per tag";
}

// A save or a command line can hold any bytes in a text; the printed state stays JSON that any
// reader takes, with U+FFFD where the bytes are not UTF-8.
TEST(HeadlessRunner, TextsThatAreNotUtf8ArePrintedWithTheReplacementCharacter) {
    // The first text ends in the middle of a three-byte character, and the second holds a byte
    // that can never occur in UTF-8. One comes in as a field and the other as a setting, because
    // both are printed.
    RunResult r = run({"--headless", "--frames", "1", "--set", "timeGift=cut \xE7\x82", "--setting",
                       "c=bad \xff byte", "--print", "settings"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("\xff"), std::string::npos) << "never the raw byte";
    const eng::json::Value printed = eng::json::parse(r.out);
    ASSERT_FALSE(printed.is_discarded()) << r.out;
    // The two bytes of the cut character become one replacement character, not two. EF BF BD is
    // that character in UTF-8.
    EXPECT_EQ(printed["timeGift"], "cut \xEF\xBF\xBD");
    EXPECT_EQ(printed["settings"]["c"], "bad \xEF\xBF\xBD byte");
}

TEST(HeadlessRunner, SetAssignsAFieldBeforeTheFirstFrame) {
    // One frame is enough: the value must be in place before the game starts, and the start must
    // not put the default back.
    RunResult r = run({"--headless", "--frames", "1", "--set", "characterId=7", "--print-state"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(e2e::printed(r.out)["characterId"], 7);
}

TEST(HeadlessRunner, BadCommandLinesExitWithCodeTwoAndSayWhy) {
    // Each row holds a command line and the part of the error message that tells the user what to
    // correct, usually the option or the value itself. Checking only the exit code would let a
    // refusal for some other reason pass.
    struct Row {
        std::vector<std::string> args;
        std::string says;
    };
    const Row rows[] = {
        {{"--headless", "--frames", "10", "--bogus"}, "--bogus"},
        {{"--headless"}, "--frames"},
        {{"--headless", "--frames", "ten"}, "--frames"},
        {{"--headless", "--frames", "10", "--scene", "Nowhere"}, "Nowhere"},
        {{"--headless", "--frames", "10", "--set", "noSuchField=1"}, "noSuchField"},
        {{"--headless", "--frames", "10", "--set", "characterId=abc"}, "characterId"},
        {{"--headless", "--frames", "10", "--dt", "0"}, "--dt"},
        {{"--headless", "--frames", "10", "--lang", "Klingon"}, "Klingon"},
        {{"--headless", "--frames", "10", "--ads", "show=skip"}, "show=skip"},
        {{"--headless", "--frames", "10", "--ads"}, "--ads"},
    };
    for (const Row& row : rows) {
        RunResult r = run(row.args);
        EXPECT_EQ(r.code, 2) << row.says;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
    }
}

}  // namespace

namespace {

TEST(HeadlessRunner, AMalformedInputScriptNamesItsLineAndExitsWithTwo) {
    std::string path = testing_support::scratchDir() + "/bad_input.txt";
    {
        // The inner block closes the file, so that its text is on disk before the runner opens it.
        std::ofstream f(path);
        f << "1 down 10 10\n2 press 10 10\n";
    }
    RunResult r = run({"--headless", "--frames", "5", "--input", path});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
    RunResult missing = run({"--headless", "--frames", "5", "--input", path + ".none"});
    EXPECT_EQ(missing.code, 2);
}

TEST(HeadlessRunner, AGoodInputScriptPlays) {
    std::string path = testing_support::scratchDir() + "/good_input.txt";
    {
        std::ofstream f(path);
        // The last command belongs to frame 5 and the run has 6, so the whole script is played.
        // All its points lie on the default screen, as a point outside it would be refused.
        f << "1 down 540 960\n3 move 600 900\n5 up 600 900\n";
    }
    RunResult r = run({"--headless", "--frames", "6", "--scene", "Brakmoor", "--input", path});
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace

namespace {

TEST(HeadlessRunner, AScreenshotIsAPngOfTheLastFrame) {
    std::string path = testing_support::scratchDir() + "/runner_shot.png";
    // A picture left by an earlier run would satisfy the checks below even if this run wrote none,
    // so it is deleted first.
    std::remove(path.c_str());
    RunResult r = run({"--headless", "--frames", "30", "--scene", "Brakmoor", "--screenshot", path});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u);
    // A PNG begins with a byte that is not a letter, followed by these three, so the comparison
    // starts at index 1. The size was asserted before because substr throws when its start lies
    // past the end.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_GT(bytes.size(), 20000u) << "a battle frame compresses far less than a flat screen";
}

// A number of the printed object of a UI path.
float printedNumber(const std::string& out, const std::string& path, const std::string& key) {
    const eng::json::Value object = e2e::printedObject(out, path);
    // A missing object or member gives NaN, and each comparison with NaN is false, so the range
    // checks on the result fail instead of passing by chance.
    return object.is_object() && object.contains(key) && object[key].is_number() ? object[key].get<float>() : NAN;
}

// A landscape --screen is an output with the portrait screen in its middle: the picture is the
// output's size, the UI lies within the screen's 405 pixels, and a tap in the screen's pixels
// lands on the button it names.
TEST(HeadlessRunner, ALandscapeScreenHoldsThePortraitScreenAndTapsFindItsButtons) {
    std::string path = testing_support::scratchDir() + "/runner_landscape.png";
    // A portrait screen 720 high is 720 x 1080 / 1920 = 405 wide, and it stands in the middle of
    // the 1280. The tap names the button without its parent, so the bare name must be found as
    // well.
    RunResult r = run({"--headless", "--frames", "80", "--scene", "Brakmoor", "--screen", "1280x720", "--print", "ui",
                       "--input", e2e::tempFile("landscape.txt", "60 tap Pause button\n"), "--screenshot", path});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream f(path, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(png.size(), 24u);
    // PNG stores its numbers with the highest byte first. Each char is made unsigned before it is
    // widened, because a negative char would fill the upper bits with ones.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    // The signature takes 8 bytes, and the header chunk's length and name 4 each, so the width is
    // at byte 16 and the height at byte 20. That is why more than 24 bytes were asserted.
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);
    const float pauseX = printedNumber(r.out, "HUD/Pause button", "wx");
    // The position counts from the portrait screen's own left edge. Measured from the output's
    // edge it would have (1280 - 405) / 2 = 437.5 added and fall outside this range.
    EXPECT_GT(pauseX, 300.0f);
    EXPECT_LT(pauseX, 405.0f) << "the pause button stays at the portrait screen's right, not the window's";
    EXPECT_NE(r.out.find("\"Panels/Pause panel\":{\"on\":true"), std::string::npos) << "the tap opened the pause panel";
}

// The README's option table is what a user reads first: an option added, renamed or retyped in the
// runner must show there too, and the other way round.
TEST(CommandLine, TheReadmeListsEveryOptionAsTheHelpDoes) {
    // The file is found from the path of this source as it was compiled, two folders up, so the
    // test needs the source tree to be present when it runs.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../README.md");
    ASSERT_TRUE(in) << "README.md beside the sources";
    std::vector<std::string> listed;
    // Only table rows that begin with an option in backquotes are collected; the rest of the text
    // may change freely.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("| `--")) listed.push_back(line);
    std::vector<std::string> table;
    for (const app::OptionRow& row : app::optionTable()) {
        // Builds the exact row the README must contain, from the same synopsis and help text that
        // the runner uses. The lists are compared whole, so the order of the rows counts too.
        table.push_back("| `" + app::optionSynopsis(row) + "` | " + app::optionHelp(row) + " |");
        EXPECT_NE(app::usage().find(app::optionSynopsis(row)), std::string::npos) << row.name;
    }
    EXPECT_EQ(listed, table);
}

TEST(CommandLine, AnOptionWithoutItsValueNamesItselfAndWhatItNeeds) {
    for (const app::OptionRow& row : app::optionTable()) {
        // Options that take no value have nothing to leave out, so they are passed over.
        if (!row.value) continue;
        app::ParsedOptions p = app::parseOptions({"--headless", "--frames", "1", row.name});
        EXPECT_FALSE(p.options) << row.name;
        // The expected message is put together from the option table, so an option added there is
        // covered without a new row here. The option stands last on the line, so that no following
        // word can be taken for its value.
        EXPECT_EQ(p.error, std::string(row.name) + " needs " + row.error);
    }
    EXPECT_EQ(app::parseOptions({"--frames", "1", "--bogus"}).error, "unknown option '--bogus'");
    EXPECT_TRUE(app::parseOptions({"--bogus", "-h"}).error.find("--bogus") != std::string::npos)
        << "the first fault wins, even before a help request";
    // Arguments are read from left to right and a help request ends the matter: after -h the
    // unknown option no longer counts, while in the other order it is reported first.
    EXPECT_TRUE(app::parseOptions({"-h", "--bogus"}).help);
}

TEST(CommandLine, TheWindowSizeIsReadAndBadSizesAreRefused) {
    app::ParsedOptions ok = app::parseOptions({"--window", "720x1280"});
    ASSERT_TRUE(ok.options);
    EXPECT_EQ(ok.options->windowWidth, 720);
    EXPECT_EQ(ok.options->windowHeight, 1280);
    // The bad sizes are a width of zero, a missing second number, a width that is not a number and
    // a height that is far too large.
    for (const char* bad : {"0x960", "540", "abcx960", "540x99999"}) {
        app::ParsedOptions p = app::parseOptions({"--window", bad});
        EXPECT_FALSE(p.options) << bad;
        EXPECT_NE(p.error.find("--window"), std::string::npos) << bad;
    }
}

}  // namespace

#include <filesystem>

#include "game/state/StateFields.h"
#include "tests/engine/support/TempFolder.h"

namespace {

TEST(HeadlessRunner, EveryBadInputExitsWithTwoAndSaysWhy) {
    // Every file, pipe and folder the rows refer to lives in this temporary folder and has to
    // exist before the table is built, since the rows copy the paths.
    testing_support::TempFolder tmp;
    const std::string aFile = tmp.write("plain.txt", "x");
    // 5 shifted left by 20 is 5,242,880 bytes of empty lines. The file is refused for its size,
    // and the message speaks of MB.
    const std::string huge = tmp.write("huge.txt", std::string(5u << 20, '\n'));
    const std::string noFolder = tmp.file("missing/shot.png");
    // A pipe would block the run for ever if it were opened: it is refused by its kind.
    const std::string pipe = tmp.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string pipeStore = tmp.file("pipe-store"), folderStore = tmp.file("folder-store");
    // A folder takes the place of the settings file here and a pipe does below, so both data
    // folders are fine themselves and only the file inside them is of the wrong kind.
    std::filesystem::create_directories(folderStore + "/settings.db");
    std::filesystem::create_directories(pipeStore);
    ASSERT_EQ(::mkfifo((pipeStore + "/settings.db").c_str(), 0600), 0);
    struct Row {
        std::vector<std::string> args;
        std::string says;
    };
    // The numeric rows use the ends of the 32-bit range, which fit the type but not the field:
    // characterId, for example, takes only -100 to 100. The screen sizes lie just outside a limit,
    // such as 299 or 539 below and 8193 above, so a limit moved by one is noticed.
    const Row rows[] = {
        {{"--set", "DropG=2147483647"}, "DropG"},
        {{"--set", "characterId=2147483647"}, "-100 to 100"},
        {{"--set", "equiment1Lv=-2147483648"}, "equiment1Lv"},
        {{"--set", "scoreLv=2147483647"}, "scoreLv"},
        {{"--set", "surScore=2147483647"}, "surScore"},
        {{"--set", "skillRate=1e30"}, "skillRate"},
        {{"--input", tmp.path()}, "folder"},
        {{"--input", huge}, "MB"},
        {{"--input", ""}, "--input"},
        {{"--input", pipe}, "not a regular file"},
        {{"--input", "/dev/zero"}, "not a regular file"},
        {{"--data-dir", pipeStore}, "is not a regular file"},
        {{"--data-dir", folderStore}, "is not a regular file"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--screenshot", noFolder}, noFolder},
        {{"--screenshot", tmp.path()}, "folder"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", aFile}, "is a file"},
        {{"--scene", "Nowhere"}, "Brakmoor"},
        {{"--screen", "50x50"}, "at least 300x540"},
        {{"--screen", "299x960"}, "at least 300x540"},
        {{"--screen", "1280x539"}, "at least 300x540"},
        {{"--screen", "540x8193"}, "at most 8192"},
        {{"--lang", ""}, "--lang"},
    };
    for (const Row& row : rows) {
        // Each row is added to a command line that is valid without it, so the refusal can come
        // only from the row.
        std::vector<std::string> args = {"--headless", "--frames", "3"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        RunResult r = run(args);
        EXPECT_EQ(r.code, 2) << row.says;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
    }
    // A refusal must leave nothing behind, so neither the picture nor its missing folder may have
    // been created.
    EXPECT_FALSE(std::filesystem::exists(noFolder));
    // The window shares the lower limit of the headless screen. 299x540 and 300x539 each miss it
    // by one on one side only, so both sides are checked on their own.
    for (const char* small : {"20x20", "299x540", "300x539"}) {
        app::ParsedOptions window = app::parseOptions({"--window", small});
        EXPECT_NE(window.error.find("at least 300x540"), std::string::npos) << small << ": " << window.error;
    }
    EXPECT_TRUE(app::parseOptions({"--window", "300x540"}).options) << "the smallest window is taken";
}

TEST(HeadlessRunner, OutOfTableValuesTheGameMustSurviveAreStillTaken) {
    // These values are within the accepted ranges although the game's tables may have no entry for
    // them, so they have to be handled while playing and not at the command line. Two frames let
    // the start and the first updates meet them.
    for (const char* set : {"Level=4", "Level=7", "Level=-1", "Level=-7", "characterId=19", "characterId=22"}) {
        RunResult r = run({"--headless", "--frames", "2", "--set", set});
        EXPECT_EQ(r.code, 0) << set << ": " << r.err;
    }
    // Names are taken in any mix of upper and lower case, with or without a region and an
    // encoding. The plain C and POSIX locales count as valid too, unlike a language nobody knows.
    for (const char* lang : {"C", "C.UTF-8", "POSIX", "posix", "japanese", "KOREAN", "JA_jp.utf-8"}) {
        RunResult r = run({"--headless", "--frames", "1", "--lang", lang});
        EXPECT_EQ(r.code, 0) << lang << ": " << r.err;
    }
}

TEST(HeadlessRunner, AnInputScriptMayStartWithAByteOrderMark) {
    testing_support::TempFolder tmp;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: written together, \xBF and the 1 would be read as one escape.
    const std::string path = tmp.write("bom.txt", "\xEF\xBB\xBF" "1 down 540 960\n3 up 540 960\n");
    RunResult r = run({"--headless", "--frames", "4", "--scene", "Brakmoor", "--input", path});
    EXPECT_EQ(r.code, 0) << r.err;
}

// Every number field at the ends of its range, all at once, through a stretch of battle: the
// sanitizers catch a sum, product or conversion that leaves its type.
TEST(HeadlessRunner, ABattleRunsWithEveryFieldAtTheEndsOfItsRange) {
    // Two runs, one with every number field at its lowest and one with each at its highest, so the
    // extremes meet each other in the same sums.
    for (bool highest : {false, true}) {
        std::vector<std::string> args = {"--headless", "--frames", "240", "--scene", "Brakmoor"};
        for (const game::FieldInfo& f : game::stateFields()) {
            // Only whole numbers and fractions have ends to test. The fields come from the state
            // table itself, so one added there joins the test without a change here.
            if (f.type != game::FieldType::Int && f.type != game::FieldType::Float) continue;
            const double v = highest ? f.highest : f.lowest;
            // The limits are stored as doubles, and to_string would print a double with six
            // decimals. Whole-number fields therefore go through a 64-bit integer, which gives
            // digits only.
            const std::string text = f.type == game::FieldType::Int ? std::to_string(static_cast<int64_t>(v))
                                                                   : std::to_string(v);
            args.insert(args.end(), {"--set", std::string(f.name) + "=" + text});
        }
        RunResult r = run(args);
        EXPECT_EQ(r.code, 0) << (highest ? "highest: " : "lowest: ") << r.err;
    }
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty string, so callers check for emptiness before they
// rely on the contents.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(HeadlessRunner, DeveloperLinesGoToTheDataFoldersLogFileAndToStderrOnlyWhenVerbose) {
    testing_support::TempFolder tmp;
    // The old line is there to be overwritten. If the log were appended to, it would still be
    // found after the run.
    const std::string logFile = tmp.write("corvane.log", "left by an earlier run\n");
    const std::vector<std::string> battle = {"--headless", "--frames", "5", "--scene", "Brakmoor", "--data-dir",
                                             tmp.path()};
    ::testing::internal::CaptureStderr();
    RunResult quiet = run(battle);
    // The capture ends before anything is asserted: a failed assertion leaves the test at once and
    // would keep stderr redirected for the tests after it.
    const std::string quietErr = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    const std::string lines = readAll(logFile);
    EXPECT_EQ(lines.find("earlier run"), std::string::npos) << "each start replaces the file";
    ASSERT_FALSE(lines.empty());
    // The log's first line serves as the sample: it must be missing from stderr in the quiet run,
    // and the verbose run's own first line must be there.
    const std::string firstLine = lines.substr(0, lines.find('\n'));
    EXPECT_EQ(quietErr.find(firstLine), std::string::npos) << quietErr;

    std::vector<std::string> verbose = battle;
    verbose.push_back("--verbose");
    ::testing::internal::CaptureStderr();
    RunResult loud = run(verbose);
    const std::string loudErr = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loud.code, 0) << loud.err;
    // This run's own file: its first line counts the settings that the first run left behind.
    const std::string loudLines = readAll(logFile);
    const std::string loudFirstLine = loudLines.substr(0, loudLines.find('\n'));
    ASSERT_FALSE(loudFirstLine.empty());
    EXPECT_NE(loudErr.find(loudFirstLine), std::string::npos) << loudErr;
    // The verbose switch belongs to the process and not to the run, so it is turned off again;
    // otherwise the tests that follow would write their log lines to stderr.
    eng::log::setVerbose(false);
}

}  // namespace
