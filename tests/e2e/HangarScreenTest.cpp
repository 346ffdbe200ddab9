// The hangar from outside: the runner's printed settings and UI after a first visit, taps on the
// unlock and start buttons, the stored bank and best kept from one run to the next, a drag of the
// carousel, and its texts inside their boxes in every language with the real font.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/screens/CarouselSlots.h"
#include "game/screens/HangarTexts.h"
#include "game/screens/MenuController.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/RunnerRun.h"
#include "tests/engine/support/TempFolder.h"

namespace {

using game::G_V_C;

// What a headless run printed, with a look into one printed object ("settings", or a UI path).
struct Printed {
    e2e::RunResult r;
    // The whole object written back as JSON, used in failure messages to show what stood where the
    // entry was expected.
    std::string object(const std::string& key) const { return eng::json::write(e2e::printedObject(r.out, key)); }
    // The entry is given as JSON text with its own quotes, such as "on":true, and is looked for in
    // the object under that key alone, so the same field elsewhere in the output cannot satisfy
    // it.
    bool has(const std::string& key, const std::string& entry) const { return e2e::printedHas(r.out, key, entry); }
};

// The hangar started in-process in one of the five languages.
std::unique_ptr<app::Game> hangarIn(int lang, std::string& error) {
    app::Options o;
    o.scene = "Main";
    o.sets = {"languageNum=" + std::to_string(lang)};
    return e2e::startHeadless(o, error);
}

// The input is a script of lines with a frame number and an action. It goes through a temporary
// file, and an empty one leaves the --input option out altogether.
Printed hangar(std::vector<std::string> extra, const std::string& input = {}) {
    std::vector<std::string> args = {"--headless", "--scene", "Main"};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!input.empty()) args.insert(args.end(), {"--input", e2e::tempFile("hangar_input.txt", input)});
    return {e2e::run(args)};
}

TEST(HangarScreen, AFirstVisitStoresTheGrantsAndShowsShipZeroAndAnEmptyStatisticsPage) {
    Printed p = hangar({"--frames", "10", "--print", "settings,ui"});
    ASSERT_EQ(p.r.code, 0) << p.r.err;
    for (const char* key : {"locker0", "locker15", "locker16", "locker17", "locker20", "upgrade119"})
        EXPECT_TRUE(p.has("settings", "\"" + std::string(key) + "\":1")) << key << p.object("settings");
    EXPECT_TRUE(p.has("settings", "\"giftTime\":\"2019-01-01 10:10:10\""));
    // This is 2/7 as a float, the scrollbar's place for ship zero.
    EXPECT_TRUE(p.has("Hangar/cScrollbar", "\"value\":0.2857143")) << p.object("Hangar/cScrollbar");
    EXPECT_TRUE(p.has("Hangar/nameText", "\"text\":\"Charge\""));
    EXPECT_TRUE(p.has("Hangar/eare10", "\"on\":true"));
    const std::string page = "Hangar/meunGroundObj/Panel/dataEare/";
    for (const char* best : {"datagemText", "datawaveText", "datakillsText", "datadeathText"})
        EXPECT_TRUE(p.has(page + best, "\"text\":\"0\"")) << best;
    EXPECT_TRUE(p.has(page + "datatimeText", "\"text\":\"00:00\""));
    // No battle has been played, so the averages have nothing to divide by and must still read 0.
    // The two times differ in form: the average has minutes and seconds, the total has hours as
    // well.
    EXPECT_TRUE(p.has(page + "dataziText",
                      "\"text\":\"\\n\\nAverage: 0\\nTotal: 0\\n\\n\\nAverage: 0\\nTotal: 0\\n\\n\\nAverage: 0\\n"
                      "Total: 0\\n\\n\\n\\n\\n\\n\\n\\nAverage: 00:00\\nTotal: 00:00:00\""))
        << p.object(page + "dataziText");
}

TEST(HangarScreen, ATapOnUnlockSpendsExactlyThePriceAndOneGemShortStoresNothing) {
    const std::string tap = "10 tap Hangar/unlockObj/unlockButton\n";
    // The bank holds exactly the price: weizhi places the carousel on the ship whose unlock is
    // kept in locker2, and 2000 - 2000 must leave 0. A check that asked for more than the price
    // would fail here.
    Printed sold = hangar({"--frames", "20", "--print", "settings,ui", "--setting", "upgrade119=1", "--setting",
                           "gas=2000", "--setting", "weizhi=0.36"},
                          tap);
    ASSERT_EQ(sold.r.code, 0) << sold.r.err;
    EXPECT_TRUE(sold.has("settings", "\"gas\":0")) << sold.object("settings");
    EXPECT_TRUE(sold.has("settings", "\"locker2\":1"));
    // The start button has to be usable in the same visit, without moving the carousel away and
    // back.
    EXPECT_TRUE(sold.has("Hangar/startBtnObj/startButton", "\"interactable\":true"))
        << sold.object("Hangar/startBtnObj/startButton");

    Printed refused = hangar({"--frames", "20", "--print", "settings", "--setting", "upgrade119=1", "--setting",
                              "gas=1999", "--setting", "weizhi=0.36"},
                             tap);
    EXPECT_TRUE(refused.has("settings", "\"gas\":1999")) << refused.object("settings");
    // The fragment ends at the colon, so a locker2 entry of any value, even 0, would fail the
    // test.
    EXPECT_FALSE(refused.has("settings", "\"locker2\":"));
}

TEST(HangarScreen, ShipFifteenStartsOnlyWithABonusUse) {
    const std::string tap = "10 tap Hangar/startBtnObj/startButton\n";
    // Nothing sets numfh here, so the tap must leave the scene at Main and the stored carousel
    // position as it was.
    Printed refused = hangar(
        {"--frames", "40", "--print-state", "--print", "settings", "--setting", "upgrade119=1", "--setting", "weizhi=0.26"},
        tap);
    ASSERT_EQ(refused.r.code, 0) << refused.r.err;
    EXPECT_EQ(e2e::printed(refused.r.out)["scene"], "Main");
    EXPECT_TRUE(refused.has("settings", "\"weizhi\":0.26")) << refused.object("settings");

    // The same tap with one use in numfh, which must drop to 0. The score of 700 and wave 8 stand
    // for an earlier battle's leftovers: finding 0 and 1 afterwards proves that the start resets
    // them, which fresh values could not show.
    Printed started = hangar({"--frames", "40", "--print-state", "--print", "settings", "--setting", "upgrade119=1",
                              "--setting", "weizhi=0.26", "--setting", "numfh=1", "--set", "surScore=700", "--set",
                              "waveCount=8"},
                             tap);
    ASSERT_EQ(started.r.code, 0) << started.r.err;
    EXPECT_EQ(e2e::printed(started.r.out)["scene"], "Brakmoor") << started.r.out;
    EXPECT_EQ(e2e::printed(started.r.out)["characterId"], 15);
    EXPECT_EQ(e2e::printed(started.r.out)["surScore"], 0);
    EXPECT_EQ(e2e::printed(started.r.out)["waveCount"], 1);
    EXPECT_TRUE(started.has("settings", "\"numfh\":0")) << started.object("settings");
}

TEST(HangarScreen, TheBankAndTheBestOfOneRunAreThereInTheNextAndABattleNeverLowersThem) {
    const std::string dir = testing_support::scratchDir() + "/hangar_store";
    // Cleared before use, so that a folder left by a run that broke off cannot supply the numbers
    // checked below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The first run: a stored bank and best, into a battle from the hangar, whose pause panel
    // stores the bank again.
    Printed first = hangar({"--frames", "160", "--data-dir", dir, "--setting", "upgrade119=1", "--setting", "gas=500",
                            "--setting", "bestScore=900"},
                           "10 tap Hangar/startBtnObj/startButton\n120 tap Pause button\n");
    ASSERT_EQ(first.r.code, 0) << first.r.err;
    // This run is given the folder and no settings of its own, so 500 and 900 can come only from
    // what the first run stored.
    Printed second = hangar({"--frames", "5", "--data-dir", dir, "--print-state", "--print", "settings"});
    ASSERT_EQ(second.r.code, 0) << second.r.err;
    EXPECT_TRUE(second.has("settings", "\"gas\":500")) << second.object("settings");
    EXPECT_TRUE(second.has("settings", "\"bestScore\":900"));
    // The printed state is checked besides the settings: the stored numbers must also have been
    // read into the running game.
    EXPECT_EQ(e2e::printed(second.r.out)["gasV"], 500);
    EXPECT_EQ(e2e::printed(second.r.out)["topScore"], 900);
    std::filesystem::remove_all(dir);
}

TEST(HangarScreen, ADragGlidesToAShipAndItsTextsFollowInEveryLanguage) {
    for (int lang = 0; lang < 5; ++lang) {
        e2e::LogCapture log;
        std::string error;
        auto g = hangarIn(lang, error);
        ASSERT_TRUE(g) << error;
        eng::Engine& e = g->engine();
        eng::Prefs::setInt("upgrade119", 1);
        e.run(2);
        auto* menu = e.findObjectOfType<game::MenuController>();
        // The path is taken from the carousel's own rectangle on the screen, from 80% to 20% of
        // its width at half height, so it stays inside the carousel whatever the layout.
        const eng::Rect view = eng::ui::RectTransform::of(*e.findByName("Carousel")).screenRect();
        const eng::Vec2 from{view.x + view.width * 0.8f, view.y + view.height * 0.5f};
        const eng::Vec2 to{view.x + view.width * 0.2f, from.y};
        auto* input = e.module<eng::Input>();
        input->inject({eng::PointerEvent::Type::Down, from});
        e.run(1);
        // The 60% of the width is covered in 12 moves of 5%, with a frame run after each, so the
        // carousel sees a finger travelling and not one jump.
        for (int i = 1; i <= 12; ++i) {
            input->inject({eng::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 12.0f)});
            e.run(1);
        }
        input->inject({eng::PointerEvent::Type::Up, to});
        // Lets the glide after the release come to rest; the position below is compared to within
        // 0.0001 and would fail while it still moves.
        e.run(60);
        const int ship = menu->selectedShip();
        SCOPED_TRACE("language " + std::to_string(lang) + ", ship " + std::to_string(ship));
        EXPECT_NE(ship, 0) << "the drag moved the carousel on";
        // The ship the drag ends on is not fixed by the test. Whichever it is, three things must
        // agree: the selected ship, the scrollbar resting on that ship's slot, and the name shown
        // in the current language.
        const int slot = game::carousel::slotOfShip(ship);
        EXPECT_NEAR(menu->carousel.cScrollbar->value(), game::carousel::slotPosition(slot, 30.0f), 1e-4f);
        EXPECT_EQ(menu->carousel.nameText->text, game::hangar_texts::shipName(ship, lang));
    }
}

// Every text of the screen at its longest, in each language: no line runs past its box and no
// text is taller than it.
TEST(HangarScreen, EveryTextFitsItsBoxInEveryLanguage) {
    auto fonts = std::make_shared<eng::FontLibrary>();
    for (int lang = 0; lang < 5; ++lang) {
        e2e::LogCapture log;
        std::string error;
        auto g = hangarIn(lang, error);
        ASSERT_TRUE(g) << error;
        eng::Engine& e = g->engine();
        // This has to come before the measurer is fetched and the first frame runs, so that the
        // layouts checked below use the real font's widths.
        if (!eng::installTextMeasurer(e, fonts)) GTEST_SKIP() << "no font for the real text metrics";
        const eng::ui::TextMeasurer& m = e.module<eng::ui::UI>()->measurer();
        // Eight nines make each of these numbers long. They are set before the first frame, so
        // that the screen fills its texts from them when it starts.
        for (const char* key : {"data_timemax", "data_timetotal", "data_totalgem", "data_wavetotal", "data_killstotal",
                                "data_singlegem", "data_kills"})
            eng::Prefs::setInt(key, 99999999);
        eng::Prefs::setInt("numfc", 999);
        eng::Prefs::setInt("gas", 99999999);
        e.run(1);
        auto* menu = e.findObjectOfType<game::MenuController>();
        // Lays the text out with the real measurer and compares it with the object's own
        // rectangle, not its place on the screen. The half unit of slack keeps tiny differences in
        // the metrics from failing a text that fills its box.
        auto fits = [&](const eng::ui::Text& t) {
            const eng::ui::TextLayout lay = t.layout(m);
            const eng::Rect box = eng::ui::RectTransform::of(t.gameObject()).rect();
            SCOPED_TRACE("language " + std::to_string(lang) + ", " + t.gameObject().name() + ": " + t.text);
            EXPECT_LE(lay.width(), box.width + 0.5f);
            EXPECT_LE(lay.height(), box.height + 0.5f);
        };
        // The captions of every language group, the statistics page and the panels.
        for (eng::GameObject* obj : e.liveObjects())
            if (auto* t = obj->getComponent<eng::ui::Text>(); t && !t->text.empty()) fits(*t);
        // The pass above saw the carousel's texts for one ship only, and they change with the
        // slot. So each slot is visited in turn, and OnPointer is called after the scrollbar is
        // set, to bring the texts in line with it before they are measured.
        for (int slot = game::carousel::kFirstSlot; slot <= game::carousel::kLastSlot; ++slot) {
            menu->carousel.cScrollbar->setValue(game::carousel::slotPosition(slot, 30.0f));
            menu->OnPointer();
            const game::MenuController::Carousel& c = menu->carousel;
            for (const auto* t : {c.nameText.get(), c.fhText.get(), c.buyText.get(), c.gemNumText.get()})
                fits(*t);
        }
    }
}

// The captions of the bars stand inside the screen (a caption's box past the edge would cut a
// longer word in another language).
TEST(HangarScreen, TheBarsCaptionsStayOnTheScreen) {
    // Climbs from the parent upwards, so a caption counts at any depth below a bar, while the bar
    // object itself does not.
    auto inABar = [](eng::GameObject* o) {
        for (eng::GameObject* p = o->transform().parentObject(); p; p = p->transform().parentObject())
            if (p->name() == "SecondRow" || p->name() == "BottomBar") return true;
        return false;
    };
    e2e::LogCapture log;
    std::string error;
    auto g = hangarIn(0, error);
    ASSERT_TRUE(g) << error;
    eng::Engine& e = g->engine();
    e.run(1);
    const eng::Vec2 screen = eng::Screen::size();
    size_t seen = 0;
    for (eng::GameObject* o : e.liveObjects()) {
        if (!o->getComponent<eng::ui::Text>() || !inABar(o)) continue;
        // The whole box is measured, not the word in it, so running one language is enough. Only
        // the left and right edges are compared.
        const eng::Rect r = eng::ui::RectTransform::of(*o).screenRect();
        EXPECT_GE(r.x, 0.0f) << o->name();
        EXPECT_LE(r.x + r.width, screen.x) << o->name();
        ++seen;
    }
    // If the bars were renamed, the loop would match nothing and pass without a single check; this
    // count makes that a failure.
    EXPECT_GT(seen, 0u);
}

}  // namespace
