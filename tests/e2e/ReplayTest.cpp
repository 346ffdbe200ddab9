// Every replay in tests/e2e/replays plays headless and must give the checksums it was recorded
// with. BRAK_RECORD_REPLAYS=1 writes the checksums instead (after a change that is meant to
// change the game), and says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Json.h"
#include "engine/settings/Prefs.h"
#include "game/screens/EndController.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/Replay.h"

namespace {

namespace fs = std::filesystem;

// Found from the path of this source file as it was compiled, so the test needs the source tree in
// that place when it runs.
fs::path replayFolder() { return fs::path(__FILE__).parent_path() / "replays"; }

// A file that cannot be opened reads as empty text, which parseReplay then refuses for its missing
// frames line.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool recording() {
    const char* v = std::getenv("BRAK_RECORD_REPLAYS");
    return v && std::string(v) == "1";
}

std::vector<std::string> replayNames() {
    std::vector<std::string> names;
    // With the error code, a missing folder gives an empty list instead of an exception while the
    // tests are being registered.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(replayFolder(), ec))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests the same on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

// On a parse error the test is marked failed but goes on with a default Replay, whose frames are
// 0. Callers assert on frames to stop there.
e2e::Replay load(const std::string& name) {
    std::string error;
    std::optional<e2e::Replay> r = e2e::parseReplay(readText(replayFolder() / (name + ".replay")), error);
    EXPECT_TRUE(r) << name << ".replay: " << error;
    return r.value_or(e2e::Replay{});
}

class RecordedReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedReplay, PlaysToTheRecordedChecksums) {
    const std::string name = GetParam();
    e2e::Replay replay = load(name);
    ASSERT_GT(replay.frames, 0u);
    e2e::Playback p = e2e::play(replay);
    ASSERT_EQ(p.failure, "") << name;
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(p.errorLines.empty()) << name << " logged an error: " << p.errorLines.front();
    const fs::path hashes = replayFolder() / (name + ".hashes");
    // Comes after the ASSERT on failure, so a run that broke off does not replace the stored
    // checksums. A logged error still lets the file be written, but the test fails.
    if (recording()) {
        // The stream is a temporary: it is flushed and closed at the end of this statement.
        std::ofstream(hashes) << e2e::formatRecording(p.recording, name);
        std::printf("BRAK_RECORD_REPLAYS=1: recorded %s (%zu frames) instead of checking it\n", hashes.string().c_str(),
                    p.recording.frameHashes.size());
        return;
    }
    ASSERT_TRUE(fs::exists(hashes)) << hashes << " is missing: record it with BRAK_RECORD_REPLAYS=1";
    std::string error;
    std::optional<e2e::Recording> want = e2e::parseRecording(readText(hashes), error);
    ASSERT_TRUE(want) << hashes << ": " << error;
    std::string diff = e2e::compareRecordings(*want, p.recording);
    EXPECT_TRUE(diff.empty()) << name << " no longer plays as recorded.\n"
                        << diff << "If the change is meant, record again with BRAK_RECORD_REPLAYS=1.";
}

// The file stem becomes part of the test's name, so a replay's file name may hold only letters,
// digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Replays, RecordedReplay, ::testing::ValuesIn(replayNames()),
                         [](const auto& info) { return info.param; });
// With no replay file the list is empty and no test is generated, which gtest would otherwise
// report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordedReplay);

// A short battle with a drag, used to check the machinery itself.
constexpr const char* kProbe = R"(seed 3
dt 1/60
scene Brakmoor
frames 180
checkpoints 60 120 180
input
20 down 540 1500
21-90 move 540 1500 300 1200
91-170 move 300 1200 800 1400
175 up 800 1400
)";

e2e::Replay probe(std::string_view text = kProbe) {
    std::string error;
    std::optional<e2e::Replay> r = e2e::parseReplay(text, error);
    EXPECT_TRUE(r) << error;
    return r.value_or(e2e::Replay{});
}

TEST(ReplayMachinery, APlayedReplayIsTheSameTwiceInOneProcess) {
    // Anything the game keeps between battles outside the global state would show here.
    e2e::Playback a = e2e::play(probe()), b = e2e::play(probe());
    ASSERT_EQ(a.failure, "");
    ASSERT_EQ(a.recording.frameHashes.size(), 180u);
    EXPECT_EQ(e2e::compareRecordings(a.recording, b.recording), "");
}

TEST(ReplayMachinery, AChangedInputIsNamedByTheFirstFrameItChanges) {
    std::string changed = kProbe;
    // Both texts are 20 characters long and differ in the start x alone. At frame 91 the range is
    // at its start, so the pointer goes to 320 instead of 300 there, while frames 1 to 90 get the
    // same input. Checkpoint 60 thus still agrees and 120 is the first that can differ.
    changed.replace(changed.find("91-170 move 300 1200"), 20, "91-170 move 320 1200");
    e2e::Playback a = e2e::play(probe()), b = e2e::play(probe(changed));
    std::string diff = e2e::compareRecordings(a.recording, b.recording);
    EXPECT_NE(diff.find("the first frame that differs is frame 91\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find("the first checkpoint that differs is frame 120"), std::string::npos) << diff;
    EXPECT_NE(diff.find("  where."), std::string::npos) << "names the kind of object that moved: " << diff;
}

TEST(ReplayMachinery, ARecordingSurvivesItsTextForm) {
    e2e::Playback a = e2e::play(probe());
    std::string error;
    std::optional<e2e::Recording> back = e2e::parseRecording(e2e::formatRecording(a.recording, "probe"), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(e2e::compareRecordings(a.recording, *back), "");
    // Checked separately because compareRecordings does not look at the state when the hashes
    // agree. Index 2 is the checkpoint at frame 180.
    EXPECT_EQ(back->checkpoints.at(2).state, a.recording.checkpoints.at(2).state);
}

TEST(ReplayMachinery, TheStateDiffNamesTheFieldsAndObjectCountsThatDiffer) {
    // The equal fields must not appear, among them a string with a comma inside. The expected
    // lines follow the sorted flattened keys, so "objects.Enemys" comes before "surScore".
    std::string diff = e2e::diffStateJson(R"({"frame":5,"objects":{"Enemys":3,"Player":1},"surScore":10,"timeGift":"a, b"})",
                                          R"({"frame":5,"objects":{"Enemys":4,"Player":1},"surScore":12,"timeGift":"a, b"})");
    EXPECT_EQ(diff, "  objects.Enemys: 3 -> 4\n  surScore: 10 -> 12\n");
}

TEST(ReplayMachinery, AMalformedReplayNamesItsLine) {
    struct Row {
        const char* text;
        const char* says;
    };
    // In turn: a seed that is no number, an unknown verb, falling checkpoints, a checkpoint past
    // the end, no frames line, a range with a bad end, a thirteenth month, a date without a time
    // and a key without its value.
    const Row rows[] = {
        {"frames 10\nseed x\n", "line 2"},
        {"frames 10\nat 5 explode now\n", "line 2"},
        {"frames 10\ncheckpoints 5 3\n", "line 2"},
        {"frames 10\ncheckpoints 20\n", "after the last frame"},
        {"seed 1\n", "frames"},
        {"frames 10\ninput\n1-x move 1 2 3 4\n", "line 3"},
        {"frames 10\nnow 2026-13-01 12:00:00\n", "line 2"},
        {"frames 10\nnow 2026-03-01\n", "line 2"},
        {"frames 10\nlang\n", "line 2"},
    };
    for (const Row& row : rows) {
        // Fresh for each row: parseReplay takes text already in error as a failure, so a leftover
        // message would hide a row that wrongly parses.
        std::string error;
        EXPECT_FALSE(e2e::parseReplay(row.text, error)) << row.text;
        EXPECT_NE(error.find(row.says), std::string::npos) << row.text << " -> " << error;
    }
}

TEST(ReplayMachinery, TheLanguageStoredKeysAdsAndClockLinesReachTheGameAsTheRunnersOptionsDo) {
    // The extra settings go in front because the probe ends with its input section, where they
    // would be read as script lines. The scene is then named twice, and the later line wins.
    const std::string text = std::string("scene Brakmoor\nlang ja_JP.UTF-8\nsetting guide=1\nads none\nnow 2026-03-01 12:00:00\n") + kProbe;
    e2e::Replay r = probe(text);
    EXPECT_EQ(r.lang, "ja_JP.UTF-8");
    EXPECT_EQ(r.settings, std::vector<std::string>{"guide=1"});
    EXPECT_EQ(r.ads, "none");
    ASSERT_TRUE(r.now);
    e2e::Playback p = e2e::play(r);
    ASSERT_EQ(p.failure, "");
    const std::string& state = p.recording.checkpoints.at(0).state;
    const eng::json::Value where = eng::json::parse(state)["where"];
    // checkpointState writes "on COUNT at X Y" for each name, so the prefix "on 0 " means that no
    // object of this name is switched on.
    EXPECT_TRUE(where.value("guideGround", "").starts_with("on 0 ")) << "a stored guide stays hidden: " << where;
    r.settings = {"noSuchKey=1"};
    EXPECT_NE(e2e::play(r).failure.find("noSuchKey"), std::string::npos);
}

TEST(ReplayMachinery, AGameThatCannotStartOrABadActionIsAFailureNotACrash) {
    e2e::Replay r = probe();
    r.sets = {"noSuchField=1"};
    EXPECT_NE(e2e::play(r).failure.find("noSuchField"), std::string::npos);
    r = probe();
    // The action is added directly, past the parser, and its value is not a number: the parser
    // does not check values, so this fails when it is applied.
    r.actions.push_back({10, "set", "characterId=abc"});
    EXPECT_NE(e2e::play(r).failure.find("frame 10"), std::string::npos);
    r = probe();
    // Reaches the game through the input script and runDue, not through the replay's actions. The
    // input built so far ends in a newline, so the new line stands by itself.
    r.input += "176 tap HUD/No such button\n";
    EXPECT_NE(e2e::play(r).failure.find("HUD/No such button"), std::string::npos) << "the runner's own tap";
}

// The whole game from the title back to the hangar: the bank at the end holds the 600 it started
// with, less the unlock's 500, plus the battle's gems and the results screen's gift (those gems
// and 500 more), each once, and the store and the state agree on it. The battle's gems, picked up
// in flight, win the first battle's bronze medal; no key holds a medal, but the store keeps them
// as the best of one battle, which the next battle's medal is measured against.
TEST(WholeGame, EndsInTheHangarWithShipOneOwnedOneGamePlayedAndEveryGemCountedOnce) {
    using game::G_V_C;
    e2e::Replay replay = load("whole_game");
    ASSERT_GT(replay.frames, 0u);
    std::vector<std::string> scenes;
    int32_t battleGems = -1;
    std::string endScene;
    // The start values cannot pass for results: gas and gasV differ, so their comparison fails if
    // the last frame is not reached.
    int32_t locker1 = 0, games = 0, gas = -1, gasV = -2, rewards = 0, bestGems = -1;
    std::string medal, bronze;
    e2e::Playback p = e2e::play(replay, [&](eng::Engine& e) {
        // Notes a scene when it differs from the one before, so many frames in one scene count
        // once and a return to "Main" is listed again.
        if (scenes.empty() || scenes.back() != e.activeScene()) scenes.push_back(e.activeScene());
        // Taken on the first frame seen in "End" and then kept, whatever happens to the counter
        // later.
        if (e.activeScene() == "End" && battleGems < 0) battleGems = G_V_C::gemOneceV;
        if (auto* end = e.findObjectOfType<game::EndController>(); end && end->jiangpai && end->tongpai) {
            // The medal as the results screen shows it when the return button leaves it.
            medal = end->jiangpai->sprite ? end->jiangpai->sprite->name() : "";
            bronze = end->tongpai->name();
        }
        // The final values are read here, on the last frame, because play destroys the game before
        // it returns and its modules are gone by then.
        if (e.frameCount() != replay.frames) return;
        bestGems = eng::Prefs::getInt("data_singlegem");
        endScene = e.activeScene();
        locker1 = eng::Prefs::getInt("locker1");
        games = eng::Prefs::getInt("data_games");
        gas = eng::Prefs::getInt("gas");
        gasV = G_V_C::gasV;
        if (auto* ads = e.module<eng::ads::RewardedVideoService>()) rewards = ads->counts().rewards;
    });
    ASSERT_EQ(p.failure, "");
    const std::vector<std::string> flow = {"Title", "Main", "Loading", "Brakmoor", "End", "EndAds", "Main"};
    EXPECT_EQ(scenes, flow);
    EXPECT_EQ(endScene, "Main");
    EXPECT_EQ(locker1, 1);
    EXPECT_EQ(games, 1);
    ASSERT_GE(battleGems, 0) << "the results screen was reached";
    // With 120 gems from the battle this is 100 + 120 + 620 = 840. Gems credited twice or a gift
    // that was lost would miss the sum.
    EXPECT_EQ(gas, 600 - 500 + battleGems + (battleGems + 500));
    EXPECT_EQ(gas, gasV);
    EXPECT_GE(battleGems, 100) << "a first battle's bronze medal asks for 100 gems";
    EXPECT_FALSE(bronze.empty()) << "the results screen has its medal sprites";
    EXPECT_EQ(medal, bronze);
    EXPECT_EQ(bestGems, battleGems);
    EXPECT_EQ(rewards, 2) << "the revive and the gift";
}

}  // namespace
