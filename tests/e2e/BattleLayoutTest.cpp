// The battle's layout at every window size of the layout tests, in the five languages, with the
// real font: the HUD with the beginner's guide, the pause panel with each boost of its store and
// its options, the death panel, and the same with the floating stick held. No two buttons the
// pointer reaches may overlap, every text must lie inside its box and its panel and clear of other
// texts and of buttons not its own, and the stick is drawn under the panels. With
// BRAK_LAYOUT_SHOTS naming a folder, each moment is also written there as a PNG, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "game/screens/XinshouZhiyin.h"
#include "tests/e2e/Contrast.h"
#include "tests/e2e/LayoutRun.h"

namespace {

using Size = e2e::LayoutSize;
constexpr int kLanguages = e2e::kLayoutLanguages;
constexpr uint64_t kSettle = 30;  // frames for a panel's slide and a text change to land

app::Options battleOptions(int lang, bool stick) {
    app::Options o;
    o.scene = "Brakmoor";
    o.seed = 5;
    o.sets = {"languageNum=" + std::to_string(lang)};
    if (stick) o.sets.push_back("caozuoLingmingdu=3");
    return o;
}

class Battle : public e2e::LayoutRun {
public:
    Battle(Size size, int lang, bool stick)
        : LayoutRun(battleOptions(lang, stick),
                    e2e::sizeName(size) + "_lang" + std::to_string(lang) + (stick ? "_stick" : ""),
                    size.width, size.height) {}
    game::GameController& director() { return *engine().findObjectOfType<game::GameController>(); }

    // The finger goes down at a point (fractions of the screen) and stays there.
    void hold(eng::Vec2 at) {
        const eng::Vec2 p{at.x * eng::Screen::size().x, at.y * eng::Screen::size().y};
        engine().module<eng::Input>()->setScript({{engine().frameCount() + 1, {eng::PointerEvent::Type::Down, p}}});
    }

    // Every graphic of the stick is drawn before (under) every graphic of the panels' canvas.
    void expectStickUnderPanels(const std::string& moment) {
        SCOPED_TRACE(name() + " " + moment);
        const auto elements = eng::ui::UI::of(engine())->elementsInDrawOrder();
        size_t lastStick = 0, firstPanel = elements.size();
        bool stickShown = false;
        for (size_t i = 0; i < elements.size(); ++i) {
            const eng::GameObject& o = elements[i].graphic->gameObject();
            const std::string& name = o.name();
            if (name == "Knob" || name == "Base") {
                lastStick = i;
                stickShown = true;
            }
            const eng::GameObject* root = &o;
            while (root->transform().parentObject()) root = root->transform().parentObject();
            if (root->name() == "Panels") firstPanel = std::min(firstPanel, i);
        }
        ASSERT_TRUE(stickShown) << "the held finger shows no stick";
        ASSERT_LT(firstPanel, elements.size()) << "no panel is shown";
        EXPECT_LT(lastStick, firstPanel);
    }
};

// The HUD with the beginner's guide of a first battle, then the pause panel with each boost of the
// store and the options, then the death panel.
void playThroughThePanels(Battle& b) {
    // The guide sways to one side by 1.2 s and to the other by 3.2 s.
    b.run(73);
    const game::XinshouZhiyin* guide = b.engine().findObjectOfType<game::XinshouZhiyin>();
    ASSERT_TRUE(guide && guide->guideGround.alive() && guide->guideGround->activeInHierarchy()) << "no guide shows";
    b.check("hud_guide_right");
    b.run(120);
    b.check("hud_guide_left");
    // A long battle's counters at their widest: a full bank, a stack of bombs, a special weapon
    // with its MP, the last wave and an hour on the clock.
    game::GameController& d = b.director();
    ASSERT_TRUE(e2e::applySets({"gemOneceV=9999999", "boomV=999", "equiment2Lv=13", "mpTotal=100", "skillTime=99.5"}));
    d.timerSpend = 5999.0f;
    // The banner opens 2 s after a wave's start, its text slides in for 0.8 s and out 2 s later,
    // and a second banner over the first would fight it: the first wave's is done after 5 s.
    b.run(200);
    d.WaveUIText(100);
    b.run(200);
    b.check("hud_full");
    b.run(200);
    d.PauseGUI();
    d.PauseDelaysoon();
    b.run(kSettle);
    for (int i = 0; i < game::GameController::kStoreBoosts; ++i) {
        eng::ui::Toggle* t = d.pausePanel.toggles[static_cast<size_t>(i)].get();
        ASSERT_TRUE(t);
        t->setIsOn(true);
        b.run(2);
        b.check("store" + std::to_string(i));
    }
    d.ButtonOptions();
    b.run(kSettle);
    b.check("options");
    d.ButtonBack();
    d.PauseGoon();
    b.run(kSettle);
    ASSERT_TRUE(game::applyStateAssignment("CharacterHp=0"));
    b.run(150);
    ASSERT_TRUE(d.deathPanel.endGUI.alive() && d.deathPanel.endGUI->activeInHierarchy());
    b.check("death");
}

class BattleLayout : public ::testing::TestWithParam<Size> {};

TEST_P(BattleLayout, NoButtonsOverlapAndEveryTextStaysInItsPanelInEveryLanguage) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) {
        Battle b(GetParam(), lang, false);
        ASSERT_TRUE(b);
        playThroughThePanels(b);
    }
}

// The stick shows wherever the finger is down; a finger held while a panel opens must not leave
// the stick drawn over the panel's buttons and texts.
TEST_P(BattleLayout, TheHeldStickIsDrawnUnderThePauseAndDeathPanels) {
    if (!e2e::layoutFonts()->available()) GTEST_SKIP() << e2e::layoutFonts()->problem();
    for (int lang : {0, 3}) {
        Battle b(GetParam(), lang, true);
        ASSERT_TRUE(b);
        b.run(80);
        b.hold({0.5f, 0.55f});
        b.run(10);
        game::GameController& d = b.director();
        d.PauseGUI();
        d.PauseDelaysoon();
        b.run(kSettle);
        b.expectStickUnderPanels("pause");
        b.check("pause");
        d.PauseGoon();
        b.run(kSettle);
        ASSERT_TRUE(game::applyStateAssignment("CharacterHp=0"));
        b.run(150);
        b.expectStickUnderPanels("death");
        b.check("death");
    }
}

// The texts drawn above the last opaque picture that covers the whole screen: what the player
// can read.
std::vector<std::string> readableTexts(eng::Engine& engine) {
    std::vector<eng::UiDrawItem> items;
    eng::ui::UI::of(engine)->collectDrawItems(items);
    const eng::Vec2 screen = eng::Screen::size();
    size_t from = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const eng::UiDrawItem& it = items[i];
        const bool covers = it.rect.x <= 0.0f && it.rect.y <= 0.0f && it.rect.x + it.rect.width >= screen.x &&
                            it.rect.y + it.rect.height >= screen.y;
        if (it.kind == eng::UiDrawItem::Kind::Image && !it.sprite && it.color.a >= 1.0f && covers) from = i + 1;
    }
    std::vector<std::string> out;
    for (size_t i = from; i < items.size(); ++i)
        if (items[i].kind == eng::UiDrawItem::Kind::Text && !items[i].text.empty()) out.push_back(items[i].text);
    return out;
}

// Over the beginner's guide of the first battle, the pause panel shows its own texts only, and
// its options page none of the store's.
TEST(BattlePanels, ThePausePanelAndItsOptionsPageHideWhatLiesBehindThem) {
    e2e::LogCapture log;
    std::string error;
    auto game = e2e::startHeadless(battleOptions(0, false), error, 540, 960);
    ASSERT_TRUE(game) << error;
    eng::Engine& engine = game->engine();
    engine.run(60);
    auto has = [](const std::vector<std::string>& texts, std::string_view t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    ASSERT_TRUE(has(readableTexts(engine), "Move and fight")) << "the guide shows in the first battle";
    game::GameController& d = *engine.findObjectOfType<game::GameController>();
    d.PauseGUI();
    d.PauseDelaysoon();
    engine.run(kSettle);
    const std::vector<std::string> paused = readableTexts(engine);
    EXPECT_FALSE(has(paused, "Move and fight"));
    EXPECT_FALSE(paused.empty());
    d.ButtonOptions();
    engine.run(kSettle);
    const std::vector<std::string> options = readableTexts(engine);
    EXPECT_EQ(options, std::vector<std::string>{"OPTION"});
}

// Each colour a price or the buy label takes on its green button (buyable, bought, affordable,
// too dear) reads at 4.5:1 at least against the opaque outline that rings its glyphs.
TEST(BattlePrices, OnTheGreenButtonsReadAtFourAndAHalfToOneInEveryState) {
    auto expectLegible = [](const eng::ui::Text* t, const char* state) {
        ASSERT_TRUE(t);
        SCOPED_TRACE(t->gameObject().name() + " " + state);
        EXPECT_NE(t->effect, eng::TextEffect::None);
        EXPECT_EQ(t->effectColor.a, 1.0f) << "an outline that lets the green through";
        EXPECT_GE(e2e::contrast(t->color, t->effectColor), 4.5f);
    };
    for (int gems : {1000, 0}) {
        Battle b({540, 960}, 0, false);
        ASSERT_TRUE(b);
        b.run(120);
        game::GameController& d = b.director();
        ASSERT_TRUE(game::applyStateAssignment("gemOneceV=" + std::to_string(gems)));
        ASSERT_TRUE(game::applyStateAssignment("gasV=" + std::to_string(gems)));
        d.PauseGUI();
        d.PauseDelaysoon();
        b.run(kSettle);
        expectLegible(d.pausePanel.buyText.get(), "buyable");
        expectLegible(d.pausePanel.buyGemText.get(), "buyable");
        d.ButtonItemsBuy();
        b.run(2);
        if (gems > 0) {
            expectLegible(d.pausePanel.buyText.get(), "bought");
            expectLegible(d.pausePanel.buyGemText.get(), "bought");
        }
        d.PauseGoon();
        b.run(kSettle);
        ASSERT_TRUE(game::applyStateAssignment("CharacterHp=0"));
        b.run(150);
        expectLegible(d.deathPanel.reviveTextGas.get(), gems > 0 ? "affordable" : "too dear");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleLayout, ::testing::ValuesIn(e2e::kLayoutSizes),
                         [](const auto& info) { return e2e::sizeName(info.param); });

}  // namespace
