// The battle's layout on a small phone, a larger one and a landscape window, in the five
// languages, with the real font: the HUD, the pause panel with each boost of its store and its
// options, the death panel, and the same with the floating stick held. No two buttons the pointer
// reaches may overlap, every text must lie inside its box and its panel, and the stick is drawn
// under the panels. With BRAK_LAYOUT_SHOTS naming a folder, each moment is also written there as
// a PNG, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/LayoutCheck.h"

namespace {

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{540, 960}, {720, 1280}, {1280, 720}};
constexpr int kLanguages = 5;
constexpr uint64_t kSettle = 30;  // frames for a panel's slide and a text change to land

std::shared_ptr<eng::FontLibrary> sharedFonts() {
    static std::shared_ptr<eng::FontLibrary> fonts = std::make_shared<eng::FontLibrary>();
    return fonts;
}

class Battle {
public:
    Battle(Size size, int lang, bool stick) : name_(std::to_string(size.width) + "x" + std::to_string(size.height) +
                                                    "_lang" + std::to_string(lang) + (stick ? "_stick" : "")) {
        app::Options o;
        o.scene = "Brakmoor";
        o.seed = 5;
        o.sets = {"languageNum=" + std::to_string(lang)};
        if (stick) o.sets.push_back("caozuoLingmingdu=3");
        std::string error;
        game_ = e2e::startHeadless(o, error, size.width, size.height);
        EXPECT_TRUE(game_) << error;
        if (game_) eng::installTextMeasurer(engine(), sharedFonts());
    }
    explicit operator bool() const { return game_ != nullptr; }
    eng::Engine& engine() { return game_->engine(); }
    game::GameController& director() { return *engine().findObjectOfType<game::GameController>(); }
    void run(uint64_t frames) { engine().run(frames); }

    // The finger goes down at a point (fractions of the screen) and stays there.
    void hold(eng::Vec2 at) {
        const eng::Vec2 p{at.x * eng::Screen::size().x, at.y * eng::Screen::size().y};
        engine().module<eng::Input>()->setScript({{engine().frameCount() + 1, {eng::PointerEvent::Type::Down, p}}});
    }

    // The layout check on the moment, and its picture when asked for.
    void check(const std::string& moment) {
        SCOPED_TRACE(name_ + " " + moment);
        const std::vector<e2e::LayoutFinding> findings = e2e::checkLayout(engine());
        EXPECT_TRUE(findings.empty()) << e2e::describe(findings);
        EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
        if (const char* dir = std::getenv("BRAK_LAYOUT_SHOTS"))
            shoot(std::string(dir) + "/" + name_ + "_" + moment + ".png");
    }

    // Every graphic of the stick is drawn before (under) every graphic of the panels' canvas.
    void expectStickUnderPanels(const std::string& moment) {
        SCOPED_TRACE(name_ + " " + moment);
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

private:
    void shoot(const std::string& path) {
        eng::FrameDesc frame = engine().module<eng::Renderer>()->buildFrame(engine());
        std::string error;
        EXPECT_TRUE(eng::writeScreenshot(frame, path, sharedFonts(), error)) << error;
    }

    std::string name_;
    e2e::LogCapture log_;
    std::unique_ptr<app::Game> game_;
};

// The HUD, then the pause panel with each boost of the store and the options, then the death panel.
void playThroughThePanels(Battle& b) {
    b.run(120);
    b.check("hud");
    game::GameController& d = b.director();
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
    if (!sharedFonts()->available()) GTEST_SKIP() << sharedFonts()->problem();
    for (int lang = 0; lang < kLanguages; ++lang) {
        Battle b(GetParam(), lang, false);
        ASSERT_TRUE(b);
        playThroughThePanels(b);
    }
}

// The stick shows wherever the finger is down; a finger held while a panel opens must not leave
// the stick drawn over the panel's buttons and texts.
TEST_P(BattleLayout, TheHeldStickIsDrawnUnderThePauseAndDeathPanels) {
    if (!sharedFonts()->available()) GTEST_SKIP() << sharedFonts()->problem();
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

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
float luminance(eng::Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(eng::Color a, eng::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Each colour a price or the buy label takes on its green button (buyable, bought, affordable,
// too dear) reads at 4.5:1 at least against the opaque outline that rings its glyphs.
TEST(BattlePrices, OnTheGreenButtonsReadAtFourAndAHalfToOneInEveryState) {
    auto expectLegible = [](const eng::ui::Text* t, const char* state) {
        ASSERT_TRUE(t);
        SCOPED_TRACE(t->gameObject().name() + " " + state);
        EXPECT_NE(t->effect, eng::TextEffect::None);
        EXPECT_EQ(t->effectColor.a, 1.0f) << "an outline that lets the green through";
        EXPECT_GE(contrast(t->color, t->effectColor), 4.5f);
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

INSTANTIATE_TEST_SUITE_P(Sizes, BattleLayout, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
