/*
 * Plays whole command lines through the runner inside the test process and checks what can be seen
 * from outside: exit code, printed sections, error text and the settings file. Each run starts
 * from fresh global state, so two runs share something only when both name the same data folder,
 * and then their order matters. The pointer timing tests leave the runner out: they step a small
 * engine by hand and call the command player after each frame, since that order decides in which
 * frame a press is seen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandPlayer.h"
#include "app/Runner.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/engine/core/Recorder.h"
#include "tests/e2e/RunnerRun.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using e2e::run;
using e2e::RunResult;

// Searches the raw printed text, not parsed JSON, so the order of members and the absence of
// spaces count. A closing comma or brace in the searched part also matters: "frame":2, cannot
// match frame 20.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(RunnerSettings, KeysAreStoredByTheirTypeAndPrintedWithoutTheDeploymentOnes) {
    const std::filesystem::path dir = std::filesystem::path(testing_support::scratchDir()) / "runner_settings";
    // The folder has a fixed name, so anything an earlier run of the test left there is removed
    // first.
    std::filesystem::remove_all(dir);
    {
        // The store lives in a block of its own so that it is closed before the runner opens the
        // same file. It holds one deployment key, which must stay out of the output, and one
        // player value, which must show up in it.
        eng::SettingsStore store(eng::SettingsStore::fileIn(dir));
        ASSERT_TRUE(store.setString("deploy.adVideoId.android", "own-unit"));
        ASSERT_TRUE(store.setInt("gas", 40));
    }
    // The four settings cover the forms a key can have: whole number, fraction, text, and a
    // numbered family of keys. The text one has a space and colons and must come through whole.
    RunResult r = run({"--headless", "--frames", "1", "--scene", "Brakmoor", "--data-dir", dir.string(), "--setting",
                       "pp=1", "--setting", "weizhi=2.5", "--setting", "giftTime=2020-01-01 10:00:00", "--setting",
                       "locker7=1", "--print", "settings"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* part : {R"("pp":1)", R"("weizhi":2.5)", R"("giftTime":"2020-01-01 10:00:00")", R"("locker7":1)",
                             R"("gas":40)"})
        EXPECT_TRUE(has(r.out, part)) << part << " in " << r.out;
    EXPECT_FALSE(has(r.out, "deploy.")) << "deployment keys never print";
    EXPECT_FALSE(has(r.out, "own-unit"));
    EXPECT_TRUE(has(r.out, R"("data_games":1)")) << "what the game stored while it ran shows too";
}

TEST(RunnerSettings, AnUnknownKeyADeploymentKeyOrAValueOfTheWrongFormExitsWithTwo) {
    // The list goes through the ways to be wrong: a name that is not known, numbers outside or not
    // in the form of the locker keys (19 and 07, where 7 is taken), a deployment key, a fraction
    // and an overflow for a whole number, a value that is not a number, an empty value and an
    // empty key.
    for (const char* bad : {"nosuchkey=1", "locker19=1", "locker07=1", "deploy.adVideoId.android=x", "pp=1.5",
                            "pp=99999999999", "weizhi=nan", "nandu=", "=3"}) {
        RunResult r = run({"--headless", "--frames", "1", "--scene", "Brakmoor", "--setting", bad});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_TRUE(has(r.err, "--setting")) << bad << ": " << r.err;
    }
}

TEST(RunnerPrint, TheUiSectionKeysObjectsByTheirPathAndThePlatformSectionIsThere) {
    RunResult r = run({"--headless", "--frames", "2", "--scene", "Brakmoor", "--print", "ui,platform"});
    ASSERT_EQ(r.code, 0) << r.err;
    // This one piece of text pins the order of the members as well as their values, so a new
    // member between these breaks the test.
    EXPECT_TRUE(has(r.out, R"("HUD/Pause button":{"on":true,"color":[1,1,1,1],"sprite":"ui_button_round",)"
                           R"("interactable":true,)"))
        << r.out.substr(0, 2000);
    EXPECT_TRUE(has(r.out, R"("Panels/Pause panel":{"on":false,)")) << "a hidden panel is listed, switched off";
    EXPECT_TRUE(has(r.out, R"("platform":{"urls":[],"quit":false})"));
    EXPECT_TRUE(has(r.out, R"("frame":2,)")) << "the state itself still comes first";
    // One unknown name is enough to refuse the whole list, even though the section before it is
    // valid.
    RunResult bad = run({"--headless", "--frames", "2", "--print", "ui,sounds"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(has(bad.err, "--print"));
}

// A path can be judged only when its frame comes and the UI exists. The run therefore starts
// normally and ends at frame 3, and the message has to give both the path and the frame.
TEST(RunnerInput, ATapOfAPathThatIsNotThereExitsWithTwoNamingIt) {
    std::string path = e2e::tempFile("tap_nowhere.txt", "3 tap HUD/No such button\n");
    RunResult r = run({"--headless", "--frames", "10", "--scene", "Brakmoor", "--input", path});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(has(r.err, "HUD/No such button")) << r.err;
    EXPECT_TRUE(has(r.err, "frame 3")) << r.err;
}

TEST(RunnerInput, ATapOfThePauseButtonOpensThePausePanel) {
    // The tap at frame 90 leaves ten frames for the press, the release and the panel to switch on.
    std::string path = e2e::tempFile("tap_pause.txt", "90 tap HUD/Pause button\n");
    RunResult r = run({"--headless", "--frames", "100", "--scene", "Brakmoor", "--input", path, "--print", "ui"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, R"("Panels/Pause panel":{"on":true,)")) << r.out.substr(0, 3000);
}

TEST(RunnerScreen, TheHeadlessScreenTakesTheGivenSize) {
    // The point 1000, 1900 lies on the default headless screen but outside one of 540 x 960, so
    // the same script is accepted by the first run and refused by the second.
    std::string path = e2e::tempFile("off_small_screen.txt", "1 down 1000 1900\n2 up 1000 1900\n");
    EXPECT_EQ(run({"--headless", "--frames", "3", "--scene", "Brakmoor", "--input", path}).code, 0);
    RunResult r = run({"--headless", "--frames", "3", "--scene", "Brakmoor", "--screen", "540x960", "--input", path});
    EXPECT_EQ(r.code, 2) << "off a 540 x 960 screen";
    EXPECT_TRUE(has(r.err, "540x960")) << r.err;
    EXPECT_EQ(run({"--screen", "540x960"}).code, 2) << "the window has its own size";
}

TEST(RunnerClock, NowSetsTheLocalClockAndABadMomentIsRefused) {
    app::ParsedOptions p = app::parseOptions({"--headless", "--frames", "1", "--scene", "Brakmoor", "--now",
                                              "2021-02-03 04:05:06"});
    ASSERT_TRUE(p.options) << p.error;
    std::string error;
    auto game = e2e::startHeadless(*p.options, error);
    ASSERT_TRUE(game) << error;
    // The clock advances with the frames and not with real time: 120 frames are two seconds, so
    // 04:05:06 becomes exactly 04:05:08 however fast the test runs.
    game->engine().run(120);
    EXPECT_EQ(game->engine().module<eng::Platform>()->now(), (eng::DateTime{2021, 2, 3, 4, 5, 8}));
    game.reset();
    // A moment needs a day that exists and a time: the 30th of February is refused, and so is a
    // date alone.
    for (const char* bad : {"2021-02-30 04:05:06", "2021-02-03", "yesterday"})
        EXPECT_FALSE(app::parseOptions({"--now", bad}).options) << bad;
    EXPECT_TRUE(app::parseOptions({"--now", "2021-02-03 04:05:06"}).options) << "the window takes it too";
}

// A press that a tap makes, as an update sees the pointer frame by frame.
struct TapTiming : ::testing::Test {
    eng::Engine engine{testing_support::fixed()};
    std::vector<std::string> seen;
    // Writes one entry per update, made of the frame number, a letter for each of pressed, held
    // and released, and the position. "3 p h 50,50" is a press that begins in frame 3 at that
    // point.
    struct Probe : eng::ComponentOf<Probe> {
        std::vector<std::string>* out = nullptr;
        void update() override {
            const eng::PointerState& p = eng::pointer();
            out->push_back(eng::str(eng::Time::frameCount(), p.pressed ? " p" : "", p.held ? " h" : "",
                                    p.released ? " r" : "", " ", p.position.x, ",", p.position.y));
        }
    };
    // Builds the smallest scene that a tap can aim at: the input and UI modules, a canvas, and a
    // box whose path is "Screen/Box". The probe gets its output list here, before the first step,
    // because its update writes through that pointer without a check.
    void SetUp() override {
        engine.addModule<eng::Input>();
        engine.addModule<eng::ui::UI>();
        eng::GameObject* canvas = engine.createObject("Screen");
        canvas->addComponent<eng::ui::Canvas>();
        eng::GameObject* box = engine.createObject("Box", canvas);
        // The anchor is the top-left corner and the centre is set 100 to the right and 50 down,
        // which is half the size each way, so the box fills the corner exactly.
        eng::ui::RectTransform::of(*box).place({0.0f, 1.0f}, {200.0f, 100.0f}, {100.0f, -50.0f});
        box->addComponent<eng::ui::Image>();
        engine.createObject("probe")->addComponent<Probe>()->out = &seen;
    }
};

TEST_F(TapTiming, APressLandsInTheNextFrameAndItsReleaseTwoFramesLater) {
    // The box is the top-left 200 x 100 pixels of the screen.
    app::CommandPlayer player({{2, eng::ScriptedCommand::Verb::Tap, "Screen/Box", {0.25f, 0.5f}}});
    std::string error;
    for (int f = 0; f < 6; ++f) {
        // The player acts after the frame, as the runner's loop order requires, so a command for
        // frame 2 is first visible to the update of frame 3.
        engine.step();
        ASSERT_TRUE(player.afterFrame(engine, error)) << error;
    }
    // The tap's fractions 0.25 and 0.5 of a 200 x 100 box give the point 50, 50. The pointer is
    // pressed in frame 3, held through 4 and released in 5, and it keeps its place afterwards.
    std::vector<std::string> want = {"1 0,0", "2 0,0", "3 p h 50,50", "4 h 50,50", "5 r 50,50", "6 50,50"};
    EXPECT_EQ(seen, want);
}

TEST_F(TapTiming, PauseAndResumeAreTheApplicationsNotice) {
    std::vector<bool> heard;
    eng::platform().subscribePause([&](bool paused) { heard.push_back(paused); });
    app::CommandPlayer player({{1, eng::ScriptedCommand::Verb::Pause}, {3, eng::ScriptedCommand::Verb::Resume}});
    std::string error;
    for (int f = 0; f < 4; ++f) {
        engine.step();
        ASSERT_TRUE(player.afterFrame(engine, error)) << error;
        // This is the second frame: the pause given after frame 1 must still hold, as the resume
        // comes only after frame 3.
        if (f == 1) {
            EXPECT_TRUE(eng::platform().paused());
        }
    }
    // Each change is announced once, so four frames with one pause and one resume give exactly two
    // notices.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The first three runs share one data folder and depend on their order: the first agrees, the
// second sees no gate, and the third gets past the title. The last run has no folder, and so no
// consent, and shows that the same press does nothing there.
TEST(RunnerTitle, AFreshDataFolderShowsTheGateUntilAgreedAndTheNextRunGoesStraightToTheTitle) {
    const std::filesystem::path dir = std::filesystem::path(testing_support::scratchDir()) / "runner_consent";
    std::filesystem::remove_all(dir);
    // The bar is tapped near its far end ten frames before AGREE; both taps are needed in this
    // order. The two numbers are fractions of the bar's own size, so the script does not depend on
    // its place on the screen.
    const std::string agree = e2e::tempFile("agree.txt",
                                            "10 tap Consent/PPObj/Panel/pdBarObj 0.5 0.95\n"
                                            "20 tap Consent/PPObj/Panel/agreeBut\n");
    RunResult first = run({"--headless", "--frames", "30", "--data-dir", dir.string(), "--input", agree, "--print",
                           "ui,settings"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_TRUE(has(first.out, R"("scene":"Title")")) << "the game opens on the title";
    EXPECT_TRUE(has(first.out, R"("Consent/PPObj":{"on":false,)")) << first.out.substr(0, 3000);
    // The braces on both sides make this an exact match: the consent is the only setting the first
    // run stores.
    EXPECT_TRUE(has(first.out, R"("settings":{"pp":1})"));

    // The press begins at frame 100, about 1.67 seconds in, just past the 1.5 seconds after which
    // the title accepts it.
    const std::string go = e2e::tempFile("go.txt", "100 down 540 960\n102 up 540 960\n");
    RunResult second = run({"--headless", "--frames", "1", "--data-dir", dir.string(), "--print", "ui"});
    EXPECT_TRUE(has(second.out, R"("Consent/PPObj":{"on":false,)")) << "no gate on the next run";
    RunResult third =
        run({"--headless", "--frames", "110", "--data-dir", dir.string(), "--input", go, "--print-state"});
    ASSERT_EQ(third.code, 0) << third.err;
    EXPECT_TRUE(has(third.out, R"("scene":"Main")")) << "a press after 1.5 s opens the hangar";
    RunResult fresh = run({"--headless", "--frames", "110", "--input", go, "--print-state"});
    EXPECT_TRUE(has(fresh.out, R"("scene":"Title")")) << "without consent a press leads nowhere";
}

// The click on AGREE is the gate's own press, however its down and up fall into frames; only a
// press that begins after the agreement opens the hangar.
TEST(RunnerTitle, ThePressThatAgreesNeverAlsoStartsTheGame) {
    struct Row {
        const char* timing;
        const char* agreeClick;
    };
    // The rows use raw down and up commands at the button's place, because a tap has a timing of
    // its own and could not put both into one frame.
    const Row rows[] = {
        {"down and up in one frame", "130 down 540 1630\n130 up 540 1630\n"},
        {"up in the next frame", "130 down 540 1630\n131 up 540 1630\n"},
        {"held for half a second", "130 down 540 1630\n160 up 540 1630\n"},
    };
    for (const Row& r : rows) {
        const std::string scroll = "10 tap Consent/PPObj/Panel/pdBarObj 0.5 0.95\n";
        const std::string agree = e2e::tempFile("agree.txt", scroll + r.agreeClick);
        // The run goes on to frame 200, at least 40 frames after the latest release, so a hangar
        // opened by the agreeing click would have time to show.
        RunResult res = run({"--headless", "--frames", "200", "--input", agree, "--print", "settings"});
        ASSERT_EQ(res.code, 0) << res.err;
        EXPECT_TRUE(has(res.out, R"("pp":1)")) << r.timing << ": the click agreed";
        EXPECT_TRUE(has(res.out, R"("scene":"Title")")) << r.timing;

        // The second press begins at frame 170, after the release of even the longest click at
        // 160. It is therefore a separate press, and it is what must open the hangar.
        const std::string then = e2e::tempFile("then.txt", scroll + r.agreeClick + "170 down 540 960\n172 up 540 960\n");
        RunResult next = run({"--headless", "--frames", "200", "--input", then, "--print-state"});
        EXPECT_TRUE(has(next.out, R"("scene":"Main")")) << r.timing << ": a press of its own opens the hangar";
    }
}

}  // namespace

namespace {

// Only the hangar loads the bank in the game's own flow; a run started on another scene loads it
// too, or its first write (the results screen's, say) would store that run's bank over the
// player's.
TEST(RunnerStoredState, ARunStartedOnAnySceneKeepsTheStoredBankAndCounters) {
    // Each scene gets a folder of its own, so a scene that overwrites the store cannot spoil the
    // check of the next one.
    for (const char* scene : {"End", "Brakmoor", "Loading", "EndAds", "Main"}) {
        SCOPED_TRACE(scene);
        testing_support::TempFolder dir;
        // A run of one frame fills the store by way of --setting. The run after it passes no
        // settings, so what it shows can have come only from the file.
        ASSERT_EQ(run({"--headless", "--frames", "1", "--data-dir", dir.path(), "--setting", "gas=5000", "--setting",
                       "numfh=3", "--setting", "locker7=1"})
                      .code,
                  0);
        RunResult r = run({"--headless", "--frames", "30", "--scene", scene, "--data-dir", dir.path(), "--print-state"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(has(r.out, R"("gasV":5000)")) << r.out.substr(0, 400);
        EXPECT_TRUE(has(r.out, R"("numFh":3)"));
        // The file is opened again after the run: the printed state shows that the values were
        // loaded, and this shows that nothing written in those 30 frames replaced them.
        eng::SettingsStore stored(eng::SettingsStore::fileIn(dir.path()));
        EXPECT_EQ(stored.getInt("gas"), 5000);
        EXPECT_EQ(stored.getInt("numfh"), 3);
    }
}

}  // namespace
