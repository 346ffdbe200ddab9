/*
 * Pays a gem gift into the global bank and works the panel that announces it. The pay step shows
 * the panel, then raises the bank and stores it; the close step hides the panel and stores the
 * bank again. A panel part that is unset skips only its own display step, so the gems are paid
 * regardless.
 */
#include "game/screens/GiftPayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/state/SaturatingInt.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game::gift_payout {

namespace {

constexpr float kStartScale = 3.0f;
constexpr float kScaleTime = 0.5f;

template <class T>
T* part(const Panel& panel, T* found, std::string_view field) {
    if (!found) eng::log::skipOnce(panel.who, panel.owner.gameObject().name(), eng::str(field, " is not set"));
    return found;
}

void storeBank(const Panel& panel) {
    if (!keys::gas.write(G_V_C::gasV))
        eng::log::error(eng::str(panel.who, ": the bank of ", G_V_C::gasV, " was not stored"));
}

}  // namespace

void pay(const Panel& panel, eng::TweenHandle& scaleIn, int32_t gems) {
    if (eng::GameObject* area = part(panel, panel.giftEare.get(), "giftEare")) area->setActive(true);
    if (eng::ui::Image* image = part(panel, panel.giftImage.get(), "giftImage")) {
        // Finishing the running scale-in first puts the picture at its end scale, which is read
        // below as the new target. Read midway, at 2 say, that size would become the one it
        // settles at.
        eng::tween::kill(scaleIn, true);
        eng::GameObject& o = image->gameObject();
        scaleIn = eng::tween::scaleTo(&o, o.transform().localScale(), kScaleTime).from(kStartScale);
    }
    if (eng::ui::Text* amount = part(panel, panel.giftAddText.get(), "giftAddText"))
        amount->text = "+" + std::to_string(gems);
    G_V_C::gasV = addSaturated(G_V_C::gasV, gems);
    storeBank(panel);
}

void close(const Panel& panel) {
    if (eng::GameObject* area = part(panel, panel.giftEare.get(), "giftEare")) area->setActive(false);
    storeBank(panel);
}

}  // namespace game::gift_payout
