#pragma once
// The gem gift as the hangar and the results screen both pay it: their gift panel shows with its
// picture scaling in from three times its size and the "+n" amount, and the gems go into the bank,
// which is stored at once, so a player who leaves before the panel closes keeps them. The panel
// closes kGiftShown seconds after each payout; only then does the screen show the new bank.
//
// A payout during the last one's scale-in first lets it finish, so the picture always settles at
// its laid-out scale rather than at a size caught halfway.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::gift_payout {

inline constexpr float kGiftShown = 3.0f;

// The screen's gift panel. A part the layout left unset is logged once and skipped.
struct Panel {
    const eng::Component& owner;  // names the screen in the log
    std::string_view who;
    const eng::ObjRef& giftEare;
    const eng::Ref<eng::ui::Image>& giftImage;
    const eng::Ref<eng::ui::Text>& giftAddText;
};

// Shows the panel for `gems`, adds them to the bank without overflow and stores it. `scaleIn` is
// the screen's handle of the picture's scale-in.
void pay(const Panel& panel, eng::TweenHandle& scaleIn, int32_t gems);
// Hides the panel and stores the bank once more.
void close(const Panel& panel);

}  // namespace game::gift_payout
