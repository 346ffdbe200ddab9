#pragma once
// A small battle for the director and pick-up tests: an engine at 1/64 s a frame (sums of frame
// times are exact), the tween and audio modules (sounds recorded), a settings store in memory, a
// HUD of real UI elements wired into a director the way the battle scene wires it, and a ship
// template whose control records its bombs. The global state is put back around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Core.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/battle/ItemGet.h"
#include "game/battle/ShipControl.h"
#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"
#include "game/state/Tags.h"

namespace battle_test {

constexpr double kFrame = 1.0 / 64.0;
constexpr eng::Vec2 kDirectorAt{0.0f, -4.0f};

inline eng::EngineConfig config() {
    eng::EngineConfig c;
    c.frameTime = kFrame;
    c.seed = 11;
    return c;
}

inline eng::ClipPtr clip(std::string name) {
    return std::make_shared<const eng::AudioClip>(std::move(name), 1, 8000, std::vector<int16_t>(80, 0));
}
inline eng::SpritePtr sprite(std::string name) {
    return std::make_shared<const eng::Sprite>(std::move(name), 1, 1, eng::Sprite::Generator{});
}

// The ship's control as the director sees it: counts the bombs and spends one each time.
struct RecordingControl : eng::ComponentOf<RecordingControl>, game::ShipControl {
    int booms = 0;
    void Boom() override {
        ++booms;
        if (game::G_V_C::boomV > 0) --game::G_V_C::boomV;
    }
    void SetSkillSpeedAdd() override {}
};

class BattleTest : public ::testing::Test {
protected:
    BattleTest() : engine(config()) {
        game::G_V_C::resetToDefaults();
        previousStore_ = eng::Prefs::install(&store);
        engine.addModule<eng::Tweens>();
        auto backend = std::make_unique<eng::RecordingAudioBackend>();
        sounds = backend.get();
        engine.addModule<eng::Audio>(std::move(backend));
        engine.registerTemplate("Ship", [](eng::GameObject& root) {
            root.setTag(game::tag::Player);
            root.addComponent<RecordingControl>();
        });
        engine.registerTemplate("Gem", [](eng::GameObject& root) { root.setTag(game::tag::Items); });
        engine.registerTemplate("Caption", [](eng::GameObject& root) { root.setTag("Caption"); });
        canvas = engine.createObject("Canvas");
        canvas->addComponent<eng::ui::Canvas>();
    }
    ~BattleTest() override {
        eng::Prefs::install(previousStore_);
        game::G_V_C::resetToDefaults();
    }

    eng::GameObject* ui(const std::string& name, eng::GameObject* parent = nullptr) {
        return engine.createObject(name, parent ? parent : canvas);
    }
    eng::ui::Text* text(const std::string& name, eng::GameObject* parent = nullptr) {
        return ui(name, parent)->addComponent<eng::ui::Text>();
    }
    eng::ui::Button* button(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = ui(name, parent);
        o->addComponent<eng::ui::Image>();
        eng::ui::Button* b = o->addComponent<eng::ui::Button>();
        b->interactable = false;
        return b;
    }

    // The director on its tagged object, with every display and the panels wired; it starts in
    // the first frame.
    game::GameController* makeDirector(bool withShip = true) {
        eng::GameObject* o = engine.createObject("GameController");
        o->setTag(game::tag::GameController);
        o->transform().setPosition(kDirectorAt);
        game::GameController* d = o->addComponent<game::GameController>();
        if (withShip) d->character = engine.getTemplate("Ship");
        d->ComboGemObj = engine.getTemplate("Gem");
        d->soundWave = clip("wave");
        d->soundNoBoom = clip("noBoom");
        d->hud.textGem = text("Gem");
        d->hud.textBoom = text("Boom");
        eng::GameObject* banner = ui("Banner");
        d->hud.wavesImage = banner->addComponent<eng::ui::Image>();
        banner->transform().setPosition({540.0f, 0.0f});  // the banner's row is world y 0
        banner->transform().setLocalScale(eng::Vec2{1.0f, 0.0f});
        d->hud.waveText = text("WaveText", banner);
        d->hud.waveNumText = text("WaveNum");
        d->hud.gemSingleText = text("GemSingle");
        eng::GameObject* bar = ui("MpBar");
        d->hud.sliderBar = bar->addComponent<eng::ui::Slider>();
        d->hud.skillImage = ui("SkillIcon")->addComponent<eng::ui::Image>();
        for (int i = 0; i <= 13; ++i) d->hud.skillUI.push_back(sprite("icon" + std::to_string(i)));
        d->hud.skillGuangdian = ui("Glow");
        d->hud.surMp = text("SurMp");
        d->hud.totalMp = text("TotalMp");
        d->hud.comboText = text("Combo");
        d->hud.comboGemText = text("ComboGem");
        d->hud.timeText = text("Clock");
        d->deathPanel.endGUI = ui("EndGUI");
        d->deathPanel.continueText = text("ContinueTitle", d->deathPanel.endGUI.get());
        d->deathPanel.reviveButtomGas = button("ReviveGas", d->deathPanel.endGUI.get());
        d->deathPanel.reviveButtomAds = button("ReviveAds", d->deathPanel.endGUI.get());
        d->pausePanel.pauseGUI = ui("PauseGUI");
        d->pausePanel.paueseText = text("PauseTitle", d->pausePanel.pauseGUI.get());
        d->pausePanel.meunGroundObj = ui("Options", d->pausePanel.pauseGUI.get());
        director = d;
        return d;
    }

    eng::GameObject* ship() const { return game::G_V_C::gameObjCharacter.get(); }

    // A pick-up of a kind on its own object, started by the next frame.
    game::ItemGet* pickup(game::ItemStyle style, eng::Vec2 at = {1.0f, 2.0f}) {
        eng::GameObject* o = engine.createObject("Pickup");
        o->setTag(game::tag::Items);
        o->transform().setPosition(at);
        game::ItemGet* item = o->addComponent<game::ItemGet>();
        item->itemStyle = style;
        item->ziPowerUpCn = engine.getTemplate("Caption");
        item->ziPowerUpEn = engine.getTemplate("Caption");
        item->soundGetPower = clip("power");
        item->soundGetBoom = clip("bomb");
        item->soundGetWeapon = clip("weapon");
        item->soundGetGas = clip("gas1");
        item->soundGetGas5 = clip("gas5");
        item->soundGetGas20 = clip("gas20");
        return item;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    // Frames until at least this much scaled time has passed.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    int played(std::string_view clipName) const {
        return static_cast<int>(sounds->count(eng::AudioCommand::Kind::Start, clipName));
    }
    int live(std::string_view tag) const { return static_cast<int>(engine.findAllWithTag(tag).size()); }

    testing_support::LogCapture log;
    eng::SettingsStore store;  // memory only
    eng::Engine engine;
    eng::RecordingAudioBackend* sounds = nullptr;
    eng::GameObject* canvas = nullptr;
    game::GameController* director = nullptr;

private:
    eng::SettingsStore* previousStore_ = nullptr;
};

}  // namespace battle_test
