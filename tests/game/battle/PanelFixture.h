#pragma once
// The battle director with its pause panel, supply store and death panel wired the way the
// battle scene wires them (the store toggles report to OnToggleChick), a ship whose control
// counts the special-weapon speed boosts, the revive bomb, and stand-in scenes for every place a
// battle can be left for.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/game/battle/BattleFixture.h"
#include "game/state/Tags.h"

namespace battle_test {

struct CountingControl : eng::ComponentOf<CountingControl>, game::ShipControl {
    int speedBoosts = 0;
    void Boom() override {}
    void SetSkillSpeedAdd() override { ++speedBoosts; }
};

class PanelTest : public BattleTest {
protected:
    PanelTest() {
        engine.registerTemplate("CountingShip", [](eng::GameObject& root) {
            root.setTag(game::tag::Player);
            root.addComponent<CountingControl>();
        });
        engine.registerTemplate("ReviveBomb", [](eng::GameObject& root) { root.setTag("ReviveBomb"); });
        for (const char* scene : {"End", "Brakmoor", "Main", "EndAds"})
            engine.registerScene(scene, [](eng::Engine&) {});
    }

    // The director with both panels, started in the first frame.
    game::GameController* makePanels() {
        game::GameController* d = makeDirector(false);
        d->character = engine.getTemplate("CountingShip");
        d->reviveAddBomb = engine.getTemplate("ReviveBomb");
        d->soundButton = clip("click");
        wirePausePanel(*d);
        wireDeathPanel(*d);
        return d;
    }

    void wirePausePanel(game::GameController& d) {
        eng::GameObject* panel = d.pausePanel.pauseGUI.get();
        d.pausePanel.PAUSE_Image = part("Title", panel, {540, 1500})->addComponent<eng::ui::Image>();
        d.pausePanel.pauseGoon = placed(button("Continue", panel), {540, 300});
        d.pausePanel.pauseHome = placed(button("Home", panel), {180, 300});
        d.pausePanel.pauseSound = placed(button("Sound", panel), {870, 300});
        eng::GameObject* store = part("Store", panel, {540, 1220});
        d.pausePanel.itemsObj = store->addComponent<eng::ui::ToggleGroup>();
        for (size_t i = 0; i < d.pausePanel.toggles.size(); ++i) {
            eng::GameObject* t = ui("Boost" + std::to_string(i), store);
            auto* toggle = t->addComponent<eng::ui::Toggle>();
            toggle->setGroup(d.pausePanel.itemsObj.get());
            toggle->setIsOnWithoutNotify(i == 0);
            eng::Ref<game::GameController> director(&d);
            toggle->onValueChanged.add([director](bool on) {
                if (game::GameController* gc = director.get()) gc->OnToggleChick(on);
            });
            d.pausePanel.toggles[i] = toggle;
            d.pausePanel.itemImage[i] = ui("Picture" + std::to_string(i), t)->addComponent<eng::ui::Image>();
        }
        d.pausePanel.itemTextGround = part("About", panel, {540, 940})->addComponent<eng::ui::Image>();
        d.pausePanel.ItemsText = text("AboutText", &d.pausePanel.itemTextGround->gameObject());
        eng::GameObject* buyArea = part("BuyArea", panel, {540, 700});
        buyArea->addComponent<eng::ui::Image>();
        d.pausePanel.itemBuy = buyArea->addComponent<eng::ui::Button>();
        d.pausePanel.buyButton = button("Buy", buyArea);
        d.pausePanel.buyText = text("BuyText", buyArea);
        d.pausePanel.buyGemText = text("BuyGem", buyArea);
        d.pausePanel.collectUIObj = part("Collected", panel, {540, 1700});
        d.pausePanel.collectGemText = text("CollectText", d.pausePanel.collectUIObj.get());
        d.pausePanel.optionsandmenu = text("OptionsTitle", d.pausePanel.meunGroundObj.get());
    }

    void wireDeathPanel(game::GameController& d) {
        eng::GameObject* panel = d.deathPanel.endGUI.get();
        d.deathPanel.reviveTextGas = text("Price", panel);
        d.deathPanel.reviveTextTotalGem = text("Bank", panel);
        d.deathPanel.reviveButtomHome = button("Leave", panel);
    }

    // The ship's report of its death, as its state makes it, and the ship gone by the frame's end.
    void killShip() {
        if (eng::GameObject* s = ship()) engine.destroy(s);
        director->EndGUIDelay();
        director->DeadPauseDelay();
    }
    // Dies and waits for the death panel (time then stands still).
    void dieAndWaitForPanel() {
        killShip();
        seconds(1.5);
    }
    void pause() {
        director->PauseGUI();
        director->PauseDelaysoon();
    }
    eng::ui::Toggle& toggle(int i) { return *director->pausePanel.toggles[static_cast<size_t>(i)].get(); }
    bool shown(const eng::ObjRef& o) const { return o.get() && o->activeSelf(); }
    float timeScale() const { return engine.timeScale(); }

private:
    // Placed by its rectangle, as a layout places it.
    eng::GameObject* part(const std::string& name, eng::GameObject* parent, eng::Vec2 at) {
        eng::GameObject* o = ui(name, parent);
        eng::ui::RectTransform::of(*o).setAnchoredPosition(at);
        return o;
    }
    template <class T>
    T* placed(T* c, eng::Vec2 at) {
        eng::ui::RectTransform::of(c->gameObject()).setAnchoredPosition(at);
        return c;
    }
};

}  // namespace battle_test
