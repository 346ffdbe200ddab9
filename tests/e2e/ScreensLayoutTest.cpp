// The screens outside the battle at every window size of the layout tests, in the five
// languages, with the real font: the title under its consent gate and with its tap prompt, the
// hangar with every ship of the carousel, its follow panel, statistics page, options page after
// each of its buttons, news and gift panel, the loading screen, the results with a medal, each tip
// and the gift panel, the pass-through screen and the whole story. No two buttons the pointer
// reaches may overlap, every text must lie inside its box and its panel, and no text may lie over
// another or over a button not its own. With BRAK_LAYOUT_SHOTS naming a folder, each moment is
// also written there as a PNG, to look at.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/screens/CarouselSlots.h"
#include "game/screens/EndController.h"
#include "game/screens/EndTexts.h"
#include "game/screens/MenuController.h"
#include "game/screens/OptionsController.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/LayoutRun.h"

namespace {

using e2e::sizeName;
using Size = e2e::LayoutSize;
constexpr int kLanguages = e2e::kLayoutLanguages;
// The system language that makes the title pick each language index, and the story its version.
constexpr std::array<const char*, kLanguages> kSystemLanguages = {"en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8",
                                                                  "ja_JP.UTF-8", "ko_KR.UTF-8"};
constexpr float kCarouselLength = 30.0f;  // the hangar's, as its slot formulas take it
constexpr uint64_t kSettle = 40;  // frames for a tween (a ship growing, a gift scaling in) to land

// Big numbers in every count the screens show, so that the widest figures are laid out.
const std::vector<std::string> kBigRecords = {
    "gas=2147483647",        "data_singlegem=99999999", "data_wavetop=100",
    "data_kills=999999999",  "data_deathtotal=99999",   "data_timemax=359999",
    "data_totalgem=999999999", "data_wavetotal=9999999", "data_killstotal=999999999",
    "data_timetotal=3599999", "data_games=1",           "upgrade119=1"};

app::Options screenOptions(int lang, std::string scene, std::vector<std::string> sets,
                           std::vector<std::string> settings) {
    app::Options o;
    o.scene = std::move(scene);
    o.seed = 5;
    o.lang = kSystemLanguages[static_cast<size_t>(lang)];
    o.sets = std::move(sets);
    o.sets.push_back("languageNum=" + std::to_string(lang));
    o.settings = std::move(settings);
    return o;
}

class Screen : public e2e::LayoutRun {
public:
    Screen(Size size, int lang, const std::string& scene, std::vector<std::string> sets = {},
           std::vector<std::string> settings = {})
        : LayoutRun(screenOptions(lang, scene, std::move(sets), std::move(settings)),
                    sizeName(size) + "_lang" + std::to_string(lang) + "_" + scene, size.width, size.height) {}
    template <class T>
    T* find() {
        return engine().findObjectOfType<T>();
    }
};

void checkTitle(Size size, int lang) {
    {
        Screen s(size, lang, "Title");
        ASSERT_TRUE(s);
        s.run(120);
        s.check("gate");
        // Read to its end: the policy's last lines and the agree button awake.
        eng::ui::Scrollbar* bar = s.find<eng::ui::Scrollbar>();
        ASSERT_TRUE(bar);
        bar->setValue(0.0f);
        s.run(10);
        s.check("gate_read");
    }
    Screen s(size, lang, "Title", {}, {"pp=1"});
    ASSERT_TRUE(s);
    s.run(120);
    s.check("tap");
}

// Every ship of the carousel, with the big bank and records: names, conditions and prices.
void checkCarousel(Screen& s, game::MenuController& menu) {
    ASSERT_TRUE(menu.carousel.cScrollbar.get());
    for (int slot = game::carousel::kFirstSlot; slot <= game::carousel::kLastSlot; ++slot) {
        const float at = game::carousel::slotPosition(slot, kCarouselLength);
        game::G_V_C::choicCharacterPos = at;
        menu.carousel.cScrollbar->setValue(at);
        menu.OnPointer();
        s.run(2);
        s.check("ship" + std::to_string(game::carousel::shipInSlot(slot)));
    }
}

void checkHangar(Size size, int lang) {
    {
        Screen s(size, lang, "Main");
        ASSERT_TRUE(s);
        s.run(30);
        s.check("follow");
    }
    Screen s(size, lang, "Main", {}, kBigRecords);
    ASSERT_TRUE(s);
    // The gift check that runs 5 s after the start, at once: the ready gift button shows.
    s.run(2);
    game::MenuController* found = s.find<game::MenuController>();
    ASSERT_TRUE(found);
    game::MenuController& menu = *found;
    menu.ShuaxinGuanggao();
    s.run(2);
    s.check("hangar");
    checkCarousel(s, menu);
    menu.ButtonMeun();
    s.run(2);
    s.check("statistics");
    menu.ButtonBack();
    menu.ButtonOptions();
    s.run(2);
    s.check("options");
    // The options line after each of its buttons: the four control modes and the sound both ways.
    game::OptionsController* options = s.find<game::OptionsController>();
    ASSERT_TRUE(options);
    for (int i = 0; i < 4; ++i) {
        options->buttonCaozuo();
        s.run(2);
        s.check("control" + std::to_string(i));
    }
    for (int i = 0; i < 2; ++i) {
        options->buttonShengyin();
        s.run(2);
        s.check("sound" + std::to_string(i));
    }
    menu.ButtonBack();
    menu.OpenNewsButton();
    s.run(2);
    s.check("news");
    menu.Close10WButten();
    menu.GiftAddGem();
    s.run(kSettle);
    s.check("gift");
}

void checkResults(Size size, int lang) {
    Screen s(size, lang, "End", {"gemOneceV=99999999", "gasV=999999999", "waveCount=100", "Level=3"});
    ASSERT_TRUE(s);
    s.run(100);
    s.check("medal");
    // Each of the tips the screen may draw.
    game::EndController* end = s.find<game::EndController>();
    ASSERT_TRUE(end && end->helpText.get());
    for (size_t i = 0; i < game::end_texts::kTips.size(); ++i) {
        end->helpText->text = std::string(game::end_texts::pick(game::end_texts::kTips[i], lang));
        s.run(1);
        s.check("tip" + std::to_string(i));
    }
    end->GiftAddGem(game::EndController::kGiftBase);
    s.run(kSettle);
    s.check("gift");
}

void checkSmallScreens(Size size, int lang) {
    {
        Screen s(size, lang, "Loading");
        ASSERT_TRUE(s);
        s.run(1);
        s.check("loading");
    }
    {
        Screen s(size, lang, "EndAds");
        ASSERT_TRUE(s);
        s.run(30);
        s.check("endads");
    }
    // The story typed to its end: the English one takes 16 s, the Chinese ones 21 s.
    Screen s(size, lang, "Story");
    ASSERT_TRUE(s);
    s.run(60 * 24);
    s.check("story");
}

class ScreensLayout : public ::testing::TestWithParam<Size> {};

TEST_P(ScreensLayout, TitleAndConsentGateKeepButtonsApartAndTextsInTheirBoxes) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) checkTitle(GetParam(), lang);
}

TEST_P(ScreensLayout, HangarWithEveryShipAndPageKeepsButtonsApartAndTextsInTheirBoxes) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) checkHangar(GetParam(), lang);
}

TEST_P(ScreensLayout, ResultsWithEachTipAndTheGiftKeepButtonsApartAndTextsInTheirBoxes) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) checkResults(GetParam(), lang);
}

TEST_P(ScreensLayout, LoadingPassThroughAndWholeStoryKeepTextsInTheirBoxes) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) checkSmallScreens(GetParam(), lang);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensLayout, ::testing::ValuesIn(e2e::kLayoutSizes),
                         [](const auto& info) { return sizeName(info.param); });

}  // namespace
