#include "game/ads/RewardPayouts.h"

#include "engine/ui/NullSafe.h"
#include "game/battle/GameController.h"
#include "game/screens/EndController.h"
#include "game/screens/MenuController.h"

namespace game {

namespace {

// Each pay-out looks for its controller on the object and pays when it is there; true when it
// found it. The controllers are looked up afresh at every reward, never kept.
using Payout = bool (*)(eng::GameObject& own);

// The battle's ad revive: the ship comes back and play resumes; the ad button stays retired for
// the rest of the battle (the next battle's start makes it usable again).
bool payBattleRevive(eng::GameObject& own) {
    auto* director = own.getComponent<GameController>();
    if (!director) return false;
    director->Revive();
    eng::ui::setInteractable(director->deathPanel.reviveButtomAds, false);
    return true;
}

// The hangar's ad gift: the gems (in the hangar only) and a new wait.
bool payHangarGift(eng::GameObject& own) {
    auto* menu = own.getComponent<MenuController>();
    if (!menu) return false;
    menu->GiftAddGem();
    return true;
}

// The results screen's ad gift: the run's gems and the base amount, once a visit, for the watch-ad
// button stays retired for the rest of it.
bool payResultsGift(eng::GameObject& own) {
    auto* results = own.getComponent<EndController>();
    if (!results) return false;
    results->GiftAddGem(EndController::kGiftBase);
    eng::ui::setInteractable(results->buttonAds, false);
    return true;
}

// Tested in this order, each independently of the others: the hangar's ad gift
// (MenuController) first, the battle's revive, then the results screen's ad gift
// (EndController) last.
constexpr Payout kPayouts[] = {&payHangarGift, &payBattleRevive, &payResultsGift};

}  // namespace

int payReward(eng::GameObject& own) {
    int paid = 0;
    for (Payout p : kPayouts) paid += p(own) ? 1 : 0;
    return paid;
}

}  // namespace game
