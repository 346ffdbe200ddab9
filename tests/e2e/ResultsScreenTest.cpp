// The results screen from outside: the runner's printed settings and UI after a visit, taps on its
// buttons with a scripted video, the screen reached from a lost battle, and its texts inside their
// boxes in every language with the real font.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "game/screens/EndController.h"
#include "game/screens/EndTexts.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/RunnerRun.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using game::G_V_C;

// Builds a headless game on the given scene, with each entry of sets assigned as a field. The seed
// is fixed at 5, so what the game draws at random repeats from run to run. When the start fails,
// the pointer is empty and error holds the reason, which is why callers assert on the pointer with
// error as the message. The caller owns the game and must keep it while it uses the engine.
std::unique_ptr<app::Game> start(const std::string& scene, std::vector<std::string> sets, std::string& error) {
    app::Options o;
    o.seed = 5;
    o.scene = scene;
    o.sets = std::move(sets);
    return e2e::startHeadless(o, error);
}

game::EndController* results(eng::Engine& e) { return e.findObjectOfType<game::EndController>(); }

struct Printed {
    int code;
    std::string out;
    std::string err;
    // The object of a printed section ("settings", "ui") or of one UI object's path, as text.
    std::string object(const std::string& key) const { return eng::json::write(e2e::printedObject(out, key)); }
    // The entry is looked for as a piece of the object's JSON text, so it carries its own quotes.
    // A bare key also works, which is how the tests check that a key was not written at all.
    bool has(const std::string& key, const std::string& entry) const { return e2e::printedHas(out, key, entry); }
};

// Plays one command line from start to end inside the test process. The game's state is global and
// outlives a run, so it goes back to its defaults first; otherwise fields set by one call would
// leak into the next. A non-empty input becomes a script file passed with --input, and
// "--headless" is always put in front.
Printed runner(std::vector<std::string> args, const std::string& input = {}) {
    G_V_C::resetToDefaults();
    if (!input.empty()) {
        const std::string path = testing_support::scratchDir() + "/results_input.txt";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the runner reads it. The name is the same on each call, and a later
        // script replaces the earlier one.
        std::ofstream(path) << input;
        args.insert(args.end(), {"--input", path});
    }
    args.insert(args.begin(), "--headless");
    app::ParsedOptions p = app::parseOptions(args);
    // A refused command line never starts the game: the parser's message stands in for the run's
    // error output, with code 2.
    if (!p.options) return {2, "", p.error};
    std::ostringstream out, err;
    const int code = app::runHeadless(*p.options, out, err);
    return {code, out.str(), err.str()};
}

TEST(ResultsScreen, AVisitOnAnEmptyStoreRecordsTheRunAndOffersTheBaseGift) {
    Printed r = runner({"--scene", "End", "--frames", "120", "--print", "settings,ui"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.has("settings", "\"data_totalgem\":0")) << r.object("settings");
    EXPECT_TRUE(r.has("settings", "\"data_deathtotal\":1"));
    EXPECT_FALSE(r.has("settings", "data_singlegem")) << "no best of 0 is written";
    // The printed text is JSON, so the line break in the label appears as a backslash and an n,
    // hence the doubled backslash here. With 0 gems collected the offer is the base of 500.
    EXPECT_TRUE(r.has("Results/buttonAds/watchAdsText", "\"text\":\"+500\\nWatch\"")) << r.object("ui");
    EXPECT_TRUE(r.has("Results/Run/gemText", "\"text\":\"0\""));
    EXPECT_TRUE(r.has("Results/Run/waveText", "\"text\":\"WAVE 1\""));
    EXPECT_TRUE(r.has("Results/Run/jiangpai", "\"sprite\":\"ui_medal_none\""));
}

TEST(ResultsScreen, TheMedalByTheStoredBestAndTheRunsGems) {
    struct Row {
        const char* best;
        const char* gems;
        const char* medal;
    };
    // A run that equals the stored best already earns gold (500 against 500), while one gem short
    // of it gives silver (500 against 501). No gems against a best of 99 leaves the empty medal.
    for (const Row& row : {Row{"500", "500", "ui_medal_gold"}, Row{"501", "500", "ui_medal_silver"},
                           Row{"99", "0", "ui_medal_none"}}) {
        // The best goes in with --setting, because it is a stored value, and the run's gems with
        // --set, because they are a field of the running game.
        Printed r = runner({"--scene", "End", "--frames", "30", "--setting", std::string("data_singlegem=") + row.best, "--set",
                        std::string("gemOneceV=") + row.gems, "--print", "ui"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(r.has("Results/Run/jiangpai", std::string("\"sprite\":\"") + row.medal + "\""))
            << row.best << " " << row.gems << ": " << r.object("Results/Run/jiangpai");
    }
}

TEST(ResultsScreen, TheBonusUsesAreStoredByTheSecondFrame) {
    // Only two frames are played, so the counters must be stored as the screen opens and not at
    // the end of the count-up. With 4999 gems two of the bonus counters go to 1, and the third
    // key, numfc, must not appear.
    Printed r = runner({"--scene", "End", "--frames", "2", "--set", "gemOneceV=4999", "--print", "settings"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.has("settings", "\"numfh\":1")) << r.object("settings");
    EXPECT_TRUE(r.has("settings", "\"numzf\":1"));
    EXPECT_FALSE(r.has("settings", "numfc"));
}

// The video loads in half a second and runs for one; its reward pays the gift and retires the
// button, and a return right after it keeps the gift in the store.
TEST(ResultsScreen, AWatchedVideosGiftIsKeptByAReturnRightAfterIt) {
    const std::string taps = "60 tap Results/buttonAds\n";
    // At 60 frames a second the video takes 30 frames to load and 60 to run, so a tap at frame 60
    // is paid soon after frame 150, inside the 160 frames. The gift is the run's 1234 gems plus
    // the base 500, that is 1734, and the bank goes from 10 to 1744.
    Printed paid = runner({"--scene", "End", "--frames", "160", "--set", "gemOneceV=1234", "--set", "gasV=10", "--print",
                       "settings,ui"},
                      taps);
    ASSERT_EQ(paid.code, 0) << paid.err;
    EXPECT_TRUE(paid.has("settings", "\"gas\":1744")) << paid.object("settings");
    // The stored bank and the one in memory are checked separately, since a gift added to only one
    // of them would be lost or come back later.
    EXPECT_EQ(e2e::printed(paid.out)["gasV"], 1744);
    EXPECT_TRUE(paid.has("Results/giftEare/Gift/giftAddText", "\"text\":\"+1734\""));
    EXPECT_TRUE(paid.has("Results/buttonAds", "\"interactable\":false")) << paid.object("Results/buttonAds");
    // The same visit is played again from the start, now with a return at frame 160, just after
    // the gift. It stops at frame 170, while the pass-through scene is still up, so the stored
    // bank is seen before the hangar has run.
    Printed left = runner({"--scene", "End", "--frames", "170", "--set", "gemOneceV=1234", "--set", "gasV=10", "--print",
                       "settings"},
                      taps + "160 tap Results/ReturnMain\n");
    ASSERT_EQ(left.code, 0) << left.err;
    EXPECT_EQ(e2e::printed(left.out)["scene"], "EndAds");
    EXPECT_TRUE(left.has("settings", "\"gas\":1744")) << "the hangar loads the bank from here";
}

TEST(ResultsScreen, TheReturnReachesTheHangarThroughThePassThroughScene) {
    // Stopping at frame 160 leaves 150 frames after the tap, enough to cross the scene in between
    // and arrive in the hangar.
    Printed r = runner({"--scene", "End", "--frames", "160", "--print-state"}, "10 tap Results/ReturnMain\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(e2e::printed(r.out)["scene"], "Main") << r.out.substr(0, 80);
}

// The hangar loads the bank from the store as it starts, so the gift must be there already.
TEST(ResultsScreen, TheHangarAfterAReturnRightAfterTheGiftFindsTheGiftsGems) {
    // This is the visit of the gift test with 150 frames more, so the run ends in the hangar. Its
    // gasV is then the value read back from the store: a gift kept only in memory would show here
    // as a bank without the 1734 gems.
    Printed r = runner({"--scene", "End", "--frames", "320", "--set", "gemOneceV=1234", "--set", "gasV=10",
                        "--print-state"},
                       "60 tap Results/buttonAds\n160 tap Results/ReturnMain\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(e2e::printed(r.out)["scene"], "Main") << r.out.substr(0, 80);
    EXPECT_EQ(e2e::printed(r.out)["gasV"], 1744);
}

// The press lands two frames after the tap line; half a second later comes "Loading", which asks
// for the battle as it starts.
TEST(ResultsScreen, PlayAgainStartsTheSameShipThroughTheLoadingScene) {
    struct Row {
        const char* frames;
        const char* scene;
    };
    // The tap of frame 5 presses at 7, and 30 frames later, at 37, the scene changes. The rows
    // therefore sit on both sides of that moment, 36 and 39, and the last one is far enough on for
    // the battle to have started.
    for (const Row& row : {Row{"36", "End"}, Row{"39", "Loading"}, Row{"120", "Brakmoor"}}) {
        Printed r = runner({"--scene", "End", "--frames", row.frames, "--set", "characterId=7", "--set", "waveCount=30",
                            "--print-state"},
                           "5 tap Results/againButton\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(e2e::printed(r.out)["scene"], row.scene)
            << row.frames << ": " << r.out.substr(0, 80);
        EXPECT_EQ(e2e::printed(r.out)["characterId"], 7);
        // This holds in all three rows, so the count of 30 is already back at 1 while the results
        // are still on the screen.
        EXPECT_EQ(e2e::printed(r.out)["waveCount"], 1) << "the run starts anew";
    }
}

// Follows a whole defeat through the live objects instead of printed text: battle, death panel,
// home button, results. Each stage needs the frames that run before it, because panels and numbers
// change over time.
TEST(ResultsScreen, ALostBattleEndsOnTheResultsWithItsCountUpMedalAndStatistics) {
    e2e::LogCapture log;
    std::string error;
    auto g = start("Brakmoor", {}, error);
    ASSERT_TRUE(g) << error;
    eng::Engine& e = g->engine();
    e.run(120);
    // The values go in only after the battle has been running, because its start writes some of
    // them itself, reviveNum among them. With no revive left and no health the next frames lead to
    // the death panel.
    ASSERT_TRUE(e2e::applySets({"gemOneceV=640", "reviveNum=0", "CharacterHp=0"}));
    e.run(150);
    auto* gc = e.findObjectOfType<game::GameController>();
    ASSERT_TRUE(gc && gc->deathPanel.endGUI.alive() && gc->deathPanel.endGUI->activeInHierarchy())
        << "the death panel shows";
    // The button's click event is invoked directly, so this step does not depend on where the
    // button lies or on pointer timing. One frame is then enough for the scene to change.
    gc->deathPanel.reviveButtomHome->onClick.invoke();
    e.run(1);
    ASSERT_EQ(e.activeScene(), "End");
    e.run(30);
    game::EndController* end = results(e);
    ASSERT_NE(end, nullptr);
    // Half a second into the screen the number must lie strictly between 0 and 640. That shows the
    // count really moves, while the check 90 frames later shows that it stops at the exact total.
    const int shownMidway = std::stoi(end->gemText->text);
    EXPECT_GT(shownMidway, 0);
    EXPECT_LT(shownMidway, 640) << "still counting up";
    e.run(90);
    EXPECT_EQ(end->gemText->text, "640");
    EXPECT_EQ(end->jiangpai->sprite, end->jinpai) << "640 gems beat no earlier best";
    EXPECT_EQ(eng::Prefs::getInt("data_totalgem", -1), 640);
    // The death counter stands at 3 after this battle, against 1 after a bare visit to the screen
    // on an empty store.
    EXPECT_EQ(eng::Prefs::getInt("data_deathtotal", -1), 3);
    end->GiftAddGem(game::EndController::kGiftBase);
    EXPECT_TRUE(end->giftEare->activeInHierarchy());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Every text that the screen writes, at its widest, in each language: no line runs past its box
// and no text is taller than it. Texts without a line break of their own must not wrap either.
TEST(ResultsScreen, EveryTextFitsItsBoxInEveryLanguage) {
    // One font library is shared by the five games of the loop, one for each language number from
    // 0 to 4.
    auto fonts = std::make_shared<eng::FontLibrary>();
    for (int lang = 0; lang < 5; ++lang) {
        e2e::LogCapture log;
        std::string error;
        // The fields are set to many-digit values so that the numbers in the texts come out about
        // as wide as they get. A change to a label or a box is then measured at its worst case.
        auto g = start("End",
                       {"languageNum=" + std::to_string(lang), "gemOneceV=99999", "gasV=99999999", "waveCount=100"},
                       error);
        ASSERT_TRUE(g) << error;
        eng::Engine& e = g->engine();
        // Skipping leaves the whole test, not just this language, because without the font no
        // measurement means anything.
        if (!eng::installTextMeasurer(e, fonts)) GTEST_SKIP() << "no font for the real text metrics";
        // Fetched after the measurer has been installed, so that the layouts below use the real
        // font's metrics.
        const eng::ui::TextMeasurer& m = e.module<eng::ui::UI>()->measurer();
        e.run(120);
        game::EndController* end = results(e);
        ASSERT_NE(end, nullptr);
        // The gift's own text is filled in by this call, so it has to come before the measuring.
        end->GiftAddGem(game::EndController::kGiftBase);
        e.run(1);
        // Lays the text out again with the real metrics and compares it with its own rectangle,
        // allowing half a unit for rounding. The checks do not stop the test, so one run reports
        // each text that is too large.
        auto fits = [&](const eng::Ref<eng::ui::Text>& ref, const std::string& what) {
            const eng::ui::Text& t = *ref.get();
            const eng::ui::TextLayout lay = t.layout(m);
            const eng::Rect box = eng::ui::RectTransform::of(t.gameObject()).rect();
            SCOPED_TRACE("language " + std::to_string(lang) + ", " + what + ": " + t.text);
            EXPECT_LE(lay.width(), box.width + 0.5f);
            EXPECT_LE(lay.height(), box.height + 0.5f);
        };
        // A text may have as many lines as its own breaks call for and no more: "+500\nWatch" has
        // one break and must come out as two lines. A third line would mean that the box is too
        // narrow, even if the height still fits.
        auto oneLineEach = [&](const eng::Ref<eng::ui::Text>& ref, const std::string& what) {
            fits(ref, what);
            const size_t breaks = static_cast<size_t>(std::count(ref->text.begin(), ref->text.end(), '\n'));
            EXPECT_EQ(ref->layout(m).lines.size(), breaks + 1) << "language " << lang << ", " << what << " wraps";
        };
        oneLineEach(end->scoreText, "scoreText");
        oneLineEach(end->watchAdsText, "watchAdsText");
        oneLineEach(end->gemText, "gemText");
        oneLineEach(end->waveText, "waveText");
        oneLineEach(end->totalGemText, "totalGemText");
        oneLineEach(end->giftAddText, "giftAddText");
        // Each tip is written into the help box by hand, so the check does not hinge on which one
        // the screen happens to show. Tips are sentences that may wrap, so only their size is
        // checked.
        for (const auto& tip : game::end_texts::kTips) {
            end->helpText->text = std::string(game::end_texts::pick(tip, lang));
            fits(end->helpText, "helpText");
        }
        // The total changes after the gift, so it is measured once more when that has had 200
        // frames to play out.
        e.run(200);
        oneLineEach(end->totalGemText, "totalGemText after the gift");
    }
}

}  // namespace
