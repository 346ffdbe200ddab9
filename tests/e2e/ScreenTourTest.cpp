// Every screen of the game in each of the five languages, drawn through the software renderer:
// the title under its consent gate; the hangar with the follow panel of a first visit, its
// statistics, options and news pages and its gift panel; the story its button opens; the loading
// screen, the battle with the beginner's guide, the death panel, the results with a medal and the
// gift panel, and the pass-through screen. Each picture must show something, and every character
// it draws must have a glyph of its own in the font (a missing one would be drawn as an empty
// box). Each run gets the system language of its index as well, for the story, which picks its
// version from the system language and not from the language index.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/UiPaths.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "game/battle/GameController.h"
#include "game/screens/EndController.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/Pictures.h"
#include "tests/e2e/Shots.h"
#include "tests/engine/support/TempFolder.h"

namespace {

constexpr size_t kMinColours = 16;
constexpr double kMaxFlatShare = 0.97;
// The language index and the system language that picks it on the title screen.
constexpr std::array<const char*, 5> kSystemLanguages = {"en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8", "ja_JP.UTF-8",
                                                         "ko_KR.UTF-8"};

std::shared_ptr<eng::FontLibrary> sharedFonts() {
    static std::shared_ptr<eng::FontLibrary> fonts = std::make_shared<eng::FontLibrary>();
    return fonts;
}

struct Screen {
    std::string name;
    std::string scene;
    std::vector<std::string> sets;
    std::vector<std::string> settings;  // stored before the first scene
    uint64_t frames = 60;
    std::function<void(eng::Engine&)> then;  // after the frames, then `after` more
    uint64_t after = 120;
};

// The code points drawn in a frame's texts that the font has no glyph for.
std::set<char32_t> missingGlyphs(const eng::FrameDesc& frame, const eng::FontLibrary& fonts) {
    std::set<char32_t> missing;
    for (const eng::UiDrawItem& item : frame.ui) {
        if (item.kind != eng::UiDrawItem::Kind::Text) continue;
        std::string shown;
        if (item.richText)
            for (const eng::ui::TextRun& run : eng::ui::parseRichText(item.text, item.color)) shown += run.text;
        else
            shown = item.text;
        for (size_t at = 0, len = 1; at < shown.size(); at += len) {
            const char32_t c = eng::ui::decodeUtf8(shown, at, len);
            if (c == U'\n' || c == U' ' || c == U'\t' || c == U'\u3000') continue;
            if (!fonts.hasGlyph(c)) missing.insert(c);
        }
    }
    return missing;
}

void shoot(eng::Engine& engine, const std::string& name) {
    const auto fonts = sharedFonts();
    const std::string path = testing_support::scratchDir() + "corvane_tour_" + name + ".png";
    const e2e::Shot shot = e2e::shootFrame(engine, fonts, path, {kMinColours, kMaxFlatShare});
    if (!shot.drawn) return;
    std::string lacking;
    for (char32_t c : missingGlyphs(shot.frame, *fonts)) lacking += " U+" + std::to_string(static_cast<uint32_t>(c));
    EXPECT_TRUE(lacking.empty()) << path << " draws characters the font lacks (decimal):" << lacking;
}

std::vector<Screen> screens(int lang) {
    const std::string l = "languageNum=" + std::to_string(lang);
    // A press of a button by its path of names, as the runner's tap finds it.
    auto tap = [](const char* path) {
        return [path](eng::Engine& e) {
            eng::ui::RectTransform* o = app::findUiObject(e, path);
            ASSERT_TRUE(o) << path;
            auto* b = o->gameObject().getComponent<eng::ui::Button>();
            ASSERT_TRUE(b) << path << " is no button";
            b->onClick.invoke();
        };
    };
    // A player who has played before: the follow panel of the first visit stays shut, and the
    // statistics page has figures to show.
    const std::vector<std::string> returning = {"upgrade119=1", "data_games=4", "data_singlegem=126",
                                                "data_totalgem=410", "data_wavetop=3", "data_wavetotal=9",
                                                "data_kills=550", "data_killstotal=1800", "data_deathtotal=7",
                                                "data_timemax=59", "data_timetotal=3725"};
    return {
        {.name = "hangar_follow", .scene = "Main", .sets = {l}, .frames = 30},
        {.name = "hangar_statistics", .scene = "Main", .sets = {l}, .settings = returning, .frames = 30,
         .then = tap("Hangar/BottomBar/ButtonMeun"), .after = 10},
        {.name = "hangar_options", .scene = "Main", .sets = {l}, .settings = returning, .frames = 30,
         .then = tap("Hangar/BottomBar/ButtonOptions"), .after = 10},
        {.name = "hangar_news", .scene = "Main", .sets = {l}, .settings = returning, .frames = 30,
         .then = tap("Hangar/SecondRow/OpenNewsButton"), .after = 10},
        {.name = "hangar_gift", .scene = "Main", .sets = {l}, .settings = {"upgrade119=1"}, .frames = 330, .then = tap("giftButton")},
        {.name = "hangar_story", .scene = "Main", .sets = {l}, .settings = returning, .frames = 30,
         .then = tap("Hangar/BottomBar/storyObj"), .after = 240},
        {.name = "loading", .scene = "Loading", .sets = {l}, .frames = 1},
        {.name = "battle_guide", .scene = "Brakmoor", .sets = {l}, .frames = 30},
        {.name = "death", .scene = "Brakmoor", .sets = {l}, .frames = 60,
         .then = [](eng::Engine&) { ASSERT_TRUE(game::applyStateAssignment("CharacterHp=0")); }},
        {.name = "results_medal", .scene = "End", .sets = {l, "gemOneceV=5210", "gasV=12000", "waveCount=37"},
         .frames = 100},
        {.name = "results_gift", .scene = "End", .sets = {l, "gemOneceV=5210", "gasV=12000"}, .frames = 100,
         .then = [](eng::Engine& e) {
             auto* end = e.findObjectOfType<game::EndController>();
             ASSERT_TRUE(end);
             end->GiftAddGem(game::EndController::kGiftBase);
         }},
        {.name = "endads", .scene = "EndAds", .sets = {l}, .frames = 30},
    };
}

class ScreenTour : public ::testing::TestWithParam<int> {};

TEST_P(ScreenTour, EveryScreenShowsSomethingAndEveryCharacterHasAGlyph) {
    const int lang = GetParam();
    if (!sharedFonts()->available()) GTEST_SKIP() << sharedFonts()->problem();
    const std::string suffix = "_" + std::to_string(lang);
    {
        // The title picks the language itself, from the system language.
        e2e::LogCapture log;
        app::Options o;
        o.scene = "Title";
        o.lang = kSystemLanguages[static_cast<size_t>(lang)];
        std::string error;
        auto g = e2e::startHeadless(o, error);
        ASSERT_TRUE(g) << error;
        eng::installTextMeasurer(g->engine(), sharedFonts());
        g->engine().run(120);
        shoot(g->engine(), "title_gate" + suffix);
    }
    for (const Screen& s : screens(lang)) {
        SCOPED_TRACE(s.name + suffix);
        e2e::LogCapture log;
        app::Options o;
        o.scene = s.scene;
        o.sets = s.sets;
        o.settings = s.settings;
        o.lang = kSystemLanguages[static_cast<size_t>(lang)];
        std::string error;
        auto g = e2e::startHeadless(o, error);
        ASSERT_TRUE(g) << error;
        eng::Engine& e = g->engine();
        eng::installTextMeasurer(e, sharedFonts());
        e.run(s.frames);
        if (s.then) {
            s.then(e);
            e.run(s.after);
        }
        shoot(e, s.name + suffix);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTour, ::testing::Range(0, 5),
                         [](const auto& info) { return "language" + std::to_string(info.param); });

}  // namespace
