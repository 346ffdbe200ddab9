// The results screen from outside: reached from a lost battle, and its texts inside their boxes
// in every language with the real font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/settings/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "game/screens/EndController.h"
#include "game/screens/EndTexts.h"
#include "tests/e2e/BattleDriver.h"

namespace {

using game::G_V_C;

std::unique_ptr<app::Game> start(const std::string& scene, std::vector<std::string> sets, std::string& error) {
    app::Options o;
    o.seed = 5;
    o.scene = scene;
    o.sets = std::move(sets);
    return e2e::startHeadless(o, error);
}

game::EndController* results(eng::Engine& e) { return e.findObjectOfType<game::EndController>(); }

TEST(ResultsScreen, ALostBattleEndsOnTheResultsWithItsCountUpMedalAndStatistics) {
    e2e::LogCapture log;
    std::string error;
    auto g = start("Brakmoor", {}, error);
    ASSERT_TRUE(g) << error;
    eng::Engine& e = g->engine();
    e.run(120);
    ASSERT_TRUE(e2e::applySets({"gemOneceV=640", "reviveNum=0", "CharacterHp=0"}));
    e.run(150);
    auto* gc = e.findObjectOfType<game::GameController>();
    ASSERT_TRUE(gc && gc->endGUI.alive() && gc->endGUI->activeInHierarchy()) << "the death panel shows";
    gc->reviveButtomHome->onClick.invoke();
    e.run(1);
    ASSERT_EQ(e.activeScene(), "End");
    e.run(30);
    game::EndController* end = results(e);
    ASSERT_NE(end, nullptr);
    const int shownMidway = std::stoi(end->gemText->text);
    EXPECT_GT(shownMidway, 0);
    EXPECT_LT(shownMidway, 640) << "still counting up";
    e.run(90);
    EXPECT_EQ(end->gemText->text, "640");
    EXPECT_EQ(end->jiangpai->sprite, end->jinpai) << "640 gems beat no earlier best";
    EXPECT_EQ(eng::Prefs::getInt("data_totalgem", -1), 640);
    EXPECT_EQ(eng::Prefs::getInt("data_deathtotal", -1), 3);
    end->GiftAddGem(game::EndController::kGiftBase);
    EXPECT_TRUE(end->giftEare->activeInHierarchy());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Every text that the screen writes, at its widest, in each language: no line runs past its box
// and no text is taller than it. Texts without a line break of their own must not wrap either.
TEST(ResultsScreen, EveryTextFitsItsBoxInEveryLanguage) {
    auto fonts = std::make_shared<eng::FontLibrary>();
    for (int lang = 0; lang < 5; ++lang) {
        e2e::LogCapture log;
        std::string error;
        auto g = start("End",
                       {"languageNum=" + std::to_string(lang), "gemOneceV=99999", "gasV=99999999", "waveCount=100"},
                       error);
        ASSERT_TRUE(g) << error;
        eng::Engine& e = g->engine();
        if (!eng::installTextMeasurer(e, fonts)) GTEST_SKIP() << "no font for the real text metrics";
        const eng::ui::TextMeasurer& m = e.module<eng::ui::UI>()->measurer();
        e.run(120);
        game::EndController* end = results(e);
        ASSERT_NE(end, nullptr);
        end->GiftAddGem(game::EndController::kGiftBase);
        e.run(1);
        auto fits = [&](const eng::Ref<eng::ui::Text>& ref, const std::string& what) {
            const eng::ui::Text& t = *ref.get();
            const eng::ui::TextLayout lay = t.layout(m);
            const eng::Rect box = eng::ui::RectTransform::of(t.gameObject()).rect();
            SCOPED_TRACE("language " + std::to_string(lang) + ", " + what + ": " + t.text);
            EXPECT_LE(lay.width(), box.width + 0.5f);
            EXPECT_LE(lay.height(), box.height + 0.5f);
        };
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
        for (const auto& tip : game::end_texts::kTips) {
            end->helpText->text = std::string(game::end_texts::pick(tip, lang));
            fits(end->helpText, "helpText");
        }
        e.run(200);
        oneLineEach(end->totalGemText, "totalGemText after the gift");
    }
}

}  // namespace
