#include "game/screens/PPController.h"

#include "engine/core/Log.h"
#include "engine/ui/NullSafe.h"
#include "engine/ui/Scrollbar.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

constexpr int kChinese = 1;
constexpr int kAgreed = 1;

}  // namespace

void PPController::start() {
    eng::ui::setInteractable(agreeBut, false);
    if (keys::pp.read(0) == kAgreed) {
        hidePanel();
        return;
    }
    const bool chinese = G_V_C::languageNum == kChinese;
    eng::ui::setActive(ppTextCN, chinese);
    eng::ui::setActive(ppTextEN, !chinese);
}

// The bar is looked up anew each frame, as the layout may swap it.
void PPController::update() {
    eng::GameObject* barObj = pdBarObj.get();
    eng::ui::Scrollbar* bar = barObj ? barObj->getComponent<eng::ui::Scrollbar>() : nullptr;
    eng::ui::Button* button = agreeBut.get();
    if (!bar || !button) {
        eng::log::skipOnce("PPController", gameObject().name(), "no scroll bar or agree button");
        return;
    }
    if (unlocks(bar->value())) button->interactable = true;
}

// Stored before the panel goes, so a panel that has gone always has its agreement kept.
void PPController::AgreeButtonFunction() {
    if (!keys::pp.write(kAgreed)) eng::log::warn("consent: the agreement could not be saved; it holds for this run");
    hidePanel();
}

void PPController::hidePanel() {
    if (eng::GameObject* p = PPObj.get()) p->setActive(false);
    else eng::log::skipOnce("PPController", gameObject().name(), "no consent panel");
}

}  // namespace game
