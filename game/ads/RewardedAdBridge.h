#pragma once
// The rewarded-ad bridge: the game's one link to the rewarded-video service and the attribution
// service. The hangar, the battle director and the results screen each add one to their own
// object when they are created, so each of those scenes has exactly one, which lives and dies
// with its scene.
//
// When it starts it starts both services, subscribes its eight video handlers and asks for the
// first video; it keeps one video loaded (a failed load is tried again 2, 4, 8, 16, 32 and then
// every 64 scaled seconds, and only a successful load starts that count again), shows the video
// when its screen asks, and pays the reward to whichever controller shares its object. Every
// resume of the app connects the attribution service again. When it is switched off it
// unsubscribes its handlers, and a pending retry dies with it.
//
// A bridge pays only for a showing that it started itself, and only once for it: every live
// bridge hears every reward, and a video started on one screen must not pay into the next one.
#include <cstdint>
#include <string>

#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Component.h"

namespace game {

class RewardedAdBridge : public eng::ComponentOf<RewardedAdBridge> {
public:
    // Deployment settings, the same for every bridge (see AdDeployment.h); nothing changes them.
    std::string adUnitId;
    std::string SdkKey;
    std::string AttributionKey;
    int retryAttempt = 0;  // failed loads since the last successful one

    RewardedAdBridge();

    // Whether a video can be shown now.
    bool isRewardedAdReady() const;
    // Shows the video when one is ready; otherwise does nothing at all (no message, no load, no
    // change to the retry count: a load or a retry is already under way).
    void ShowtRewardedAd();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ConnectAttribution();

    using Event = eng::ads::VideoEventData;
    void OnRewardedAdLoadedEvent(const Event& e);
    void OnRewardedAdLoadFailedEvent(const Event& e);
    void OnRewardedAdDisplayedEvent(const Event& e);
    void OnRewardedAdClickedEvent(const Event& e);
    void OnRewardedAdRevenuePaidEvent(const Event& e);
    void OnRewardedAdHiddenEvent(const Event& e);
    void OnRewardedAdFailedToDisplayEvent(const Event& e);
    void OnRewardedAdReceivedRewardEvent(const Event& e);
    // The app's pause notice: a resume connects the attribution service again.
    void OnApplicationPause(bool paused);

    // The scaled seconds before the retry after the n-th failed load in a row.
    static float retryDelay(int failures);

    void start() override;
    void onDisable() override;

private:
    void subscribeHandlers();
    void unsubscribeHandlers();

    bool subscribed_ = false;
    int pauseListener_ = 0;
    uint64_t ownShowing_ = 0;  // the showing this bridge started last; 0 before any
    bool ownShowingPaid_ = false;
};

}  // namespace game
