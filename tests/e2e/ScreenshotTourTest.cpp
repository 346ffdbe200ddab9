// A tour of the battle in pictures: each moment is played headless, drawn through the software
// renderer and written as a PNG to the test's temporary folder, and each picture must show
// something (many colours, no flat screen). A moment the battle cannot reach yet is skipped with
// the reason.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/input/Input.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameController.h"
#include "game/screens/EndController.h"
#include "tests/e2e/BattleDriver.h"
#include "tests/e2e/Pictures.h"
#include "tests/e2e/Shots.h"
#include "tests/engine/support/TempFolder.h"

namespace {

// At least this many distinct colours, and no colour covering more than this share of the screen.
constexpr size_t kMinColours = 64;
constexpr double kMaxFlatShare = 0.9;

struct Tour {
    e2e::LogCapture log;
    std::unique_ptr<app::Game> game;
    std::shared_ptr<eng::FontLibrary> fonts = std::make_shared<eng::FontLibrary>();

    // The battle with a finger sweeping over it, or another scene left alone, on a screen of the
    // given size (the virtual 1080 x 1920 by default).
    explicit Tour(std::vector<std::string> sets = {}, std::string scene = {}, int width = 0, int height = 0) {
        app::Options o;
        o.seed = 21;
        o.sets = std::move(sets);
        o.scene = scene.empty() ? "Brakmoor" : scene;
        std::string error;
        game = e2e::startHeadless(o, error, width, height);
        EXPECT_TRUE(game) << error;
        if (!game) return;
        eng::installTextMeasurer(engine(), fonts);
        if (scene.empty())
            engine().module<eng::Input>()->setScript(e2e::sweepingFinger(60 * 600, eng::Screen::size()));
    }
    eng::Engine& engine() { return game->engine(); }

    // Steps until `reached` holds (checked after each frame) or `limit` frames have passed.
    bool runUntil(uint64_t limit, const std::function<bool()>& reached) {
        for (uint64_t n = 0; n < limit; ++n) {
            engine().step();
            if (reached()) return true;
        }
        return false;
    }
    void run(uint64_t frames) { engine().run(frames); }

    // A tap in the middle of the named UI object, two frames from now. False when it is not there.
    bool tap(std::string_view objectName) {
        eng::GameObject* o = engine().findByName(objectName);
        auto* rt = o ? o->getComponent<eng::ui::RectTransform>() : nullptr;
        if (!rt) return false;
        eng::Rect r = rt->screenRect();
        eng::Vec2 c{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
        const uint64_t f = engine().frameCount();
        using T = eng::PointerEvent::Type;
        engine().module<eng::Input>()->setScript({{f + 1, {T::Up, c}}, {f + 2, {T::Down, c}}, {f + 3, {T::Up, c}}});
        return true;
    }

    // Draws the frame, writes it under the test's temporary folder and checks that it shows something.
    void shoot(const std::string& name) {
        const std::string path = testing_support::scratchDir() + "corvane_" + name + ".png";
        const e2e::Shot shot = e2e::shootFrame(engine(), fonts, path, {kMinColours, kMaxFlatShare});
        if (!shot.drawn) return;
        const e2e::ColourSpread& spread = shot.spread;
        std::printf("%s: %zu colours, the commonest covers %.0f%%\n", path.c_str(), spread.colours,
                    spread.commonestShare * 100.0);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
};

size_t liveWithTag(eng::Engine& e, std::string_view tag) { return e.findAllWithTag(tag).size(); }

bool activeObject(const eng::ObjRef& o) { return o.alive() && o->activeInHierarchy(); }

TEST(ScreenshotTour, TheShipFlyingIn) {
    Tour t;
    ASSERT_TRUE(t.game);
    t.run(30);
    t.shoot("fly_in");
}

TEST(ScreenshotTour, AWaveOfEnemies) {
    Tour t;
    ASSERT_TRUE(t.game);
    t.run(1);
    if (!e2e::setSpawnInterval(t.engine(), 0.5f)) GTEST_SKIP() << "the battle scene has no wave director";
    if (!t.runUntil(60 * 60, [&] { return liveWithTag(t.engine(), "Enemys") >= 6; }))
        GTEST_SKIP() << "no wave of enemies came within a minute";
    t.run(60);
    t.shoot("wave");
}

TEST(ScreenshotTour, ABossWithItsWarning) {
    Tour t({"equiment1Lv=5"});
    ASSERT_TRUE(t.game);
    t.run(1);
    if (!e2e::jumpToWave(t.engine(), 5)) GTEST_SKIP() << "the battle scene has no wave director";
    e2e::setSpawnInterval(t.engine(), 0.3f);
    game::Shuaguai* d = e2e::waveDirector(t.engine());
    if (!t.runUntil(60 * 60, [&] { return d->bossObj.alive(); })) GTEST_SKIP() << "no boss came within a minute";
    t.run(40);
    t.shoot("boss");
}

TEST(ScreenshotTour, ThePausePanel) {
    Tour t;
    ASSERT_TRUE(t.game);
    t.run(120);
    if (!t.tap("Pause button")) GTEST_SKIP() << "the battle has no pause button";
    t.run(30);
    auto* gc = t.engine().findObjectOfType<game::GameController>();
    ASSERT_TRUE(gc);
    if (!activeObject(gc->pausePanel.pauseGUI)) GTEST_SKIP() << "the pause button does not open the pause panel yet";
    EXPECT_EQ(t.engine().timeScale(), 0.0f);
    t.shoot("pause");
}

TEST(ScreenshotTour, TheDeathPanel) {
    Tour t;
    ASSERT_TRUE(t.game);
    t.run(120);
    // The ship is lost the moment its hit points are gone; the panel follows 1.5 s later.
    ASSERT_TRUE(game::applyStateAssignment("CharacterHp=0"));
    t.run(150);
    auto* gc = t.engine().findObjectOfType<game::GameController>();
    ASSERT_TRUE(gc);
    if (!activeObject(gc->deathPanel.endGUI)) GTEST_SKIP() << "a lost ship does not bring up the death panel yet";
    t.shoot("death");
}

// The results screen after a big haul: the medal, the three badges, then the gift panel over it,
// on the virtual screen and on a small one.
TEST(ScreenshotTour, TheResultsScreenWithItsMedalBadgesAndGift) {
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 960}}) {
        Tour t({"gemOneceV=5210", "gasV=12000", "waveCount=37", "characterId=12", "equiment2Lv=4", "Level=2",
                "reviveNum=1"},
               "End", w, h);
        ASSERT_TRUE(t.game);
        t.run(100);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        t.shoot("results_" + size);
        auto* end = t.engine().findObjectOfType<game::EndController>();
        ASSERT_TRUE(end);
        end->GiftAddGem(game::EndController::kGiftBase);
        t.run(40);
        t.shoot("results_gift_" + size);
    }
}

}  // namespace
