#pragma once
// The rewarded-video bridge as the battle sees it, until the ad service is connected: no video is
// ever ready, so asking for one does nothing at all (no message to the player, no retry, no
// reward), exactly as the real bridge behaves while no video is loaded. The battle director adds
// one to its own object when it is created, and the death panel's ad button asks it there.
#include "engine/core/Component.h"

namespace game {

class RewardedAdBridge : public eng::ComponentOf<RewardedAdBridge> {
public:
    // Whether a rewarded video can be shown now: never, without an ad service.
    bool isRewardedAdReady() const { return false; }

    // Shows the rewarded video when one is ready; otherwise does nothing.
    void ShowtRewardedAd() {}
};

}  // namespace game
