#include "game/ads/RewardedAdBridge.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/Attribution.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/ads/AdDeployment.h"
#include "game/ads/RewardPayouts.h"

namespace game {

namespace {

using eng::ads::VideoEvent;
using Handler = void (RewardedAdBridge::*)(const RewardedAdBridge::Event&);

struct HandlerRow {
    VideoEvent kind;
    Handler handler;
};

// Subscribed in this order, and unsubscribed in the same order.
constexpr HandlerRow kHandlers[] = {
    {VideoEvent::Loaded, &RewardedAdBridge::OnRewardedAdLoadedEvent},
    {VideoEvent::LoadFailed, &RewardedAdBridge::OnRewardedAdLoadFailedEvent},
    {VideoEvent::Displayed, &RewardedAdBridge::OnRewardedAdDisplayedEvent},
    {VideoEvent::Clicked, &RewardedAdBridge::OnRewardedAdClickedEvent},
    {VideoEvent::RevenuePaid, &RewardedAdBridge::OnRewardedAdRevenuePaidEvent},
    {VideoEvent::Hidden, &RewardedAdBridge::OnRewardedAdHiddenEvent},
    {VideoEvent::DisplayFailed, &RewardedAdBridge::OnRewardedAdFailedToDisplayEvent},
    {VideoEvent::RewardReceived, &RewardedAdBridge::OnRewardedAdReceivedRewardEvent},
};

constexpr int kLongestRetryPower = 6;  // 64 s

// The owner of the one initialised handler that all bridges share: the bridge never waits for
// the notice, so one handler that does nothing serves the whole process, however many screens
// start a bridge.
constexpr char kSharedInitialisedHandler = 0;

eng::ads::RewardedVideoService& video() { return eng::ads::RewardedVideoService::current(); }

}  // namespace

RewardedAdBridge::RewardedAdBridge() {
    AdKeys keys = deployedAdKeys();
    adUnitId = std::move(keys.adUnitId);
    SdkKey = std::move(keys.sdkKey);
    AttributionKey = std::move(keys.attributionKey);
}

// ---------------------------------------------------------------- start

void RewardedAdBridge::start() {
    eng::ads::RewardedVideoService& v = video();
    if (!v.isSubscribed(VideoEvent::Initialised, &kSharedInitialisedHandler))
        v.subscribe(VideoEvent::Initialised, &kSharedInitialisedHandler, [](const Event&) {});
    v.setSdkKey(SdkKey);
    v.initialize();
    // The first load goes out straight after the initialisation request, without its notice.
    InitializeRewardedAds();
    eng::ads::AttributionRegistry::current().instance(AttributionKey).setStoreType(eng::ads::StoreType::Android);
    ConnectAttribution();
    pauseListener_ = eng::platform().subscribePause([this](bool paused) { OnApplicationPause(paused); }, this);
}

void RewardedAdBridge::InitializeRewardedAds() {
    subscribeHandlers();
    LoadRewardedAd();
}

void RewardedAdBridge::subscribeHandlers() {
    if (subscribed_) return;
    subscribed_ = true;
    eng::ads::RewardedVideoService& v = video();
    for (const HandlerRow& row : kHandlers)
        v.subscribe(row.kind, this, [this, h = row.handler](const Event& e) { (this->*h)(e); });
}

void RewardedAdBridge::unsubscribeHandlers() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* v = engine().module<eng::ads::RewardedVideoService>())
        for (const HandlerRow& row : kHandlers) v->unsubscribe(row.kind, this);
}

// Also when the scene goes: the handlers must not outlive the bridge. The initialised handler
// stays, and a pending retry ends with the bridge's routines.
void RewardedAdBridge::onDisable() {
    unsubscribeHandlers();
    if (auto* p = engine().module<eng::Platform>(); p && pauseListener_ != 0) p->unsubscribePause(pauseListener_);
    pauseListener_ = 0;
}

// ---------------------------------------------------------------- loading and showing

void RewardedAdBridge::LoadRewardedAd() { video().load(adUnitId); }

bool RewardedAdBridge::isRewardedAdReady() const { return video().isReady(adUnitId); }

void RewardedAdBridge::ShowtRewardedAd() {
    eng::ads::RewardedVideoService& v = video();
    if (!v.isReady(adUnitId)) return;
    ownShowing_ = v.show(adUnitId);
    ownShowingPaid_ = false;
    eng::log::info("激励视频广告展示成功");
}

float RewardedAdBridge::retryDelay(int failures) {
    return static_cast<float>(std::pow(2.0, std::min(kLongestRetryPower, failures)));
}

void RewardedAdBridge::OnRewardedAdLoadedEvent(const Event&) { retryAttempt = 0; }

// The retry counts scaled seconds, so it waits while the game is frozen.
void RewardedAdBridge::OnRewardedAdLoadFailedEvent(const Event&) {
    retryAttempt += 1;
    invoke([this] { LoadRewardedAd(); }, retryDelay(retryAttempt));
}

void RewardedAdBridge::OnRewardedAdDisplayedEvent(const Event&) {}
void RewardedAdBridge::OnRewardedAdClickedEvent(const Event&) {}
void RewardedAdBridge::OnRewardedAdRevenuePaidEvent(const Event&) {}

// The next video is asked for at once; the retry count stays as it is.
void RewardedAdBridge::OnRewardedAdHiddenEvent(const Event&) { LoadRewardedAd(); }
void RewardedAdBridge::OnRewardedAdFailedToDisplayEvent(const Event&) { LoadRewardedAd(); }

// The reward's label and amount make no difference: what is paid depends on the controller that
// shares this object.
void RewardedAdBridge::OnRewardedAdReceivedRewardEvent(const Event& e) {
    if (ownShowing_ == 0 || e.showing != ownShowing_) {
        eng::log::info("RewardedAdBridge: a reward for a video this screen did not show; nothing is paid");
        return;
    }
    if (ownShowingPaid_) {
        eng::log::info("RewardedAdBridge: a second reward for the same video; nothing more is paid");
        return;
    }
    ownShowingPaid_ = true;
    payReward(gameObject());
}

// ---------------------------------------------------------------- attribution

void RewardedAdBridge::ConnectAttribution() { eng::ads::AttributionRegistry::current().instance(AttributionKey).connect(); }

void RewardedAdBridge::OnApplicationPause(bool paused) {
    if (!paused) ConnectAttribution();
}

}  // namespace game
