// The battle director's death panel, the revives, and the ways out of a battle.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/NullSafe.h"
#include "game/ads/RewardedAdBridge.h"
#include "game/battle/BattleSaves.h"
#include "game/battle/GameController.h"
#include "game/battle/NewRun.h"
#include "game/battle/PanelTexts.h"
#include "game/screens/EndAdsShow.h"
#include "game/state/G_V_C.h"
#include "game/state/SaturatingInt.h"
#include "game/state/SceneNames.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

using V = G_V_C;

constexpr float kDeathPanelDelay = 1.5f;  // the panel shows, and time stops, this long after the death
constexpr float kRestartDelay = 0.5f;
constexpr eng::Vec2 kReviveBombAt{0.0f, -4.0f};
constexpr eng::Color kPriceTooHigh{1.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kPriceAffordable{0.92f, 0.92f, 0.4f, 1.0f};

// 100, 350, 600 for the first, second and third death: the price follows the deaths, which lower
// reviveNum, not the revives.
int revivePrice() { return 600 - 250 * V::reviveNum; }

}  // namespace

// ---------------------------------------------------------------- the ship's death

void GameController::EndGUIDelay() {
    startRoutine(EndGUI());
    saveBestScore();
    saveGemBank();
    if (V::reviveNum > 0) {
        V::reviveNum -= 1;
        offerRevive();
    } else {
        eng::ui::setInteractable(deathPanel.reviveButtomGas, false);
        eng::ui::setInteractable(deathPanel.reviveButtomAds, false);
    }
    eng::ui::setText(
        deathPanel.reviveTextTotalGem,
        std::string(battle_texts::pick(battle_texts::kBankTotal, V::languageNum)) + std::to_string(V::gasV));
}

// The colour tells once, from the bank at the death, whether the gems cover the price.
void GameController::offerRevive() {
    int price = revivePrice();
    eng::ui::setText(deathPanel.reviveTextGas, std::to_string(price),
                      V::gasV < price ? kPriceTooHigh : kPriceAffordable);
}

void GameController::DeadPauseDelay() { startRoutine(PauseDelay()); }

// Until the panel shows, enemies, bullets and the clock go on.
eng::Routine GameController::EndGUI() {
    co_await eng::Wait{kDeathPanelDelay};
    eng::ui::setActive(deathPanel.endGUI, true);
}

eng::Routine GameController::PauseDelay() {
    co_await eng::Wait{kDeathPanelDelay};
    eng::Time::setTimeScale(0.0f);
}

// ---------------------------------------------------------------- revives

void GameController::GemRevive() {
    if (V::gameObjCharacter.alive()) {
        eng::log::warn("GameController: gem revive while the ship is alive; nothing is paid");
        return;
    }
    int price = revivePrice();
    if (V::gasV < price) {
        eng::log::info("没有足够的水晶复活");
        return;
    }
    V::gasV = subSaturated(V::gasV, price);
    saveGemBank();
    eng::log::info(eng::str("复活扣除水晶：", price));
    Revive();
}

// The video's reward comes back through the bridge, which calls Revive and then retires the
// ad button for the rest of the battle. With no video ready nothing happens.
void GameController::FuhuoButton() {
    if (RewardedAdBridge* bridge = getComponent<RewardedAdBridge>()) bridge->ShowtRewardedAd();
}

// reviveNum stays: the death already counted this revive.
void GameController::Revive() {
    if (V::gameObjCharacter.alive()) {
        eng::log::warn("GameController: revive while the ship is alive; no second ship is made");
        return;
    }
    eng::ui::setActive(deathPanel.endGUI, false);
    createShip();
    V::CharacterHp = 1.0f;
    V::isShoot = false;
    if (reviveAddBomb.alive())
        eng::instantiate(reviveAddBomb, kReviveBombAt, 0.0f);
    else
        eng::log::skipOnce("GameController", gameObject().name(), "no revive bomb template is set");
    eng::Time::setTimeScale(1.0f);
}

// ---------------------------------------------------------------- leaving

void GameController::EndMenu() {
    V::gameTime = static_cast<int32_t>(timerSpend);
    eng::Time::setTimeScale(1.0f);
    eng::Engine::current().loadScene(scene::End);
}

void GameController::Restart() {
    if (restartPending_) {
        eng::log::info("GameController: a restart is already on its way");
        return;
    }
    restartPending_ = true;
    eng::Time::setTimeScale(1.0f);
    startRoutine(RestartDelay());
    eng::log::info("游戏重启，需要重置全局数据");
    resetRunValues();
}

// The battle goes on behind the panel for the half second, so the run's values are put back
// again right before the load: a kill or a pick-up meanwhile must not reach the new battle.
eng::Routine GameController::RestartDelay() {
    co_await eng::Wait{kRestartDelay};
    resetRunValues();
    eng::Engine::current().loadScene(scene::Brakmoor);
}

// The hangar loads the bank from the store, so the purchases and pick-ups of this battle are
// saved before it.
void GameController::ReturnMain() {
    SoundButton();
    eng::Time::setTimeScale(1.0f);
    int32_t showads = keys::showads.read(0);
    V::adsShowSetting = showads;
    saveGemBank();
    eng::Engine::current().loadScene(showads != 0 ? scene::Main : scene::EndAds);
}

}  // namespace game
