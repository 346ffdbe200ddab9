/*
 * Plays the part of a rewarded-video provider: load and show change an ad unit's state at once and
 * queue events, which reach the subscribers when the engine drains its main-thread queue.
 * beginFrame carries out the timed steps, ending loads that are due and, without an interactive
 * presenter, showings that have run their scripted course. With a presenter, closeShowing ends
 * them through the same finishShowing. The service must be attached to an engine first, since
 * events posted before that are dropped.
 */
#include "engine/ads/RewardedVideoService.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace eng::ads {

namespace {
constexpr int kNoFillCode = 204;
constexpr int kDisplayErrorCode = -23;
constexpr double kEarlyCloseShare = 0.5;  // a scripted early close leaves at half the video
}  // namespace

std::string_view stateName(VideoState s) {
    switch (s) {
        case VideoState::NotLoaded: return "not loaded";
        case VideoState::Loading: return "loading";
        case VideoState::Ready: return "ready";
        case VideoState::Showing: return "showing";
    }
    return "not loaded";
}

RewardedVideoService& RewardedVideoService::current() {
    Engine& e = Engine::current();
    if (auto* s = e.module<RewardedVideoService>()) return *s;
    return *e.addModule<RewardedVideoService>();
}

void RewardedVideoService::attached(Engine& engine) { engine_ = &engine; }

double RewardedVideoService::now() const { return engine_ ? engine_->realtime() : 0.0; }

// ---------------------------------------------------------------- start-up

void RewardedVideoService::setSdkKey(std::string key) {
    if (key.empty()) log::warn("rewarded video: an empty SDK key was set");
    sdkKey_ = std::move(key);
}

void RewardedVideoService::initialize() {
    ++counts_.initialisations;
    if (sdkKey_.empty()) log::warn("rewarded video: initialised without an SDK key");
    postEvent({.kind = VideoEvent::Initialised});
}

// ---------------------------------------------------------------- units

RewardedVideoService::Unit* RewardedVideoService::unit(std::string_view adUnitId) {
    auto it = units_.find(adUnitId);
    if (it != units_.end()) return &it->second;
    // Runs only when a new unit is added, and load refuses empty ids first, so this keeps the
    // first id ever loaded; an empty firstUnit_ means none yet.
    if (firstUnit_.empty()) firstUnit_ = std::string(adUnitId);
    return &units_.emplace(std::string(adUnitId), Unit{}).first->second;
}

const RewardedVideoService::Unit* RewardedVideoService::findUnit(std::string_view adUnitId) const {
    auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

// The ad unit's id is a deployment setting: no log line names it.
bool RewardedVideoService::validUnit(std::string_view adUnitId, const char* operation) {
    if (!adUnitId.empty()) return true;
    misuse(str("rewarded video: ", operation, " without an ad unit; ignored"));
    return false;
}

void RewardedVideoService::misuse(std::string message) {
    ++counts_.misuses;
    log::warn(message);
}

VideoState RewardedVideoService::state(std::string_view adUnitId) const {
    const Unit* u = findUnit(adUnitId);
    return u ? u->state : VideoState::NotLoaded;
}

VideoState RewardedVideoService::firstUnitState() const { return state(firstUnit_); }

bool RewardedVideoService::isReady(std::string_view adUnitId) const { return state(adUnitId) == VideoState::Ready; }

// ---------------------------------------------------------------- loading

void RewardedVideoService::load(std::string_view adUnitId) {
    ++counts_.loadRequests;
    if (!validUnit(adUnitId, "load")) return;
    Unit& u = *unit(adUnitId);
    switch (u.state) {
        case VideoState::Loading: return;  // joins the load under way
        case VideoState::Ready: postEvent({.kind = VideoEvent::Loaded, .adUnitId = std::string(adUnitId)}); return;
        case VideoState::Showing: misuse("rewarded video: load while a video shows; ignored"); return;
        case VideoState::NotLoaded: break;
    }
    u.state = VideoState::Loading;
    // Asked for at 10.0 with a load time of 0.5, the load is finished by the first frame at 10.5
    // or later.
    u.dueAt = now() + script_.loadTime;
    // Only a load that really starts takes the next script outcome. It is fixed now and acted on
    // in finishLoad, so a script set meanwhile does not change it.
    u.outcome = script_.loadOutcome(loadAttempts_++);
}

void RewardedVideoService::finishLoad(const std::string& name, Unit& u) {
    if (u.outcome == LoadOutcome::Ok) {
        u.state = VideoState::Ready;
        ++counts_.loadsSucceeded;
        postEvent({.kind = VideoEvent::Loaded, .adUnitId = name});
    } else {
        u.state = VideoState::NotLoaded;
        ++counts_.loadsFailed;
        postEvent({.kind = VideoEvent::LoadFailed, .adUnitId = name, .errorCode = kNoFillCode,
                   .errorMessage = "no video to fill the ad unit"});
    }
}

// ---------------------------------------------------------------- showing

uint64_t RewardedVideoService::show(std::string_view adUnitId) {
    if (!validUnit(adUnitId, "show")) return 0;
    // unit would add an unknown id, so it is asked only for one already there; a show must not
    // create a unit.
    Unit* u = units_.contains(adUnitId) ? unit(adUnitId) : nullptr;
    if (!u || u->state != VideoState::Ready) {
        misuse("rewarded video: show while no video is ready; ignored");
        return 0;
    }
    ++counts_.shows;
    uint64_t n = nextShowing_++;
    std::string name(adUnitId);
    // shows was just raised, so the first showing reads entry 0 of the script, the second entry 1.
    u->viewing = script_.viewing(static_cast<size_t>(counts_.shows - 1));
    if (u->viewing == Viewing::Fail) {
        // The loaded video is spent even though it was not seen; another show needs a new load.
        u->state = VideoState::NotLoaded;
        postEvent({.kind = VideoEvent::DisplayFailed, .adUnitId = name, .showing = n, .errorCode = kDisplayErrorCode,
                   .errorMessage = "the video could not be displayed"});
        return n;
    }
    u->state = VideoState::Showing;
    u->showing = n;
    u->shownAt = now();
    u->length = script_.videoLength;
    postEvent({.kind = VideoEvent::Displayed, .adUnitId = name, .showing = n});
    postEvent({.kind = VideoEvent::RevenuePaid, .adUnitId = name, .showing = n});
    if (script_.pauseAround) postPause(true);
    return n;
}

// If several units show at once, the one whose id sorts first is reported; closeShowing and
// clickShowing walk the map the same way and so act on that same unit.
std::optional<ShowingView> RewardedVideoService::currentShowing() const {
    for (const auto& [name, u] : units_)
        if (u.state == VideoState::Showing) return ShowingView{u.showing, now() - u.shownAt, u.length};
    return std::nullopt;
}

void RewardedVideoService::closeShowing() {
    for (auto& [name, u] : units_)
        if (u.state == VideoState::Showing) {
            // A 30-second video closed at 12 seconds gives no reward; at 30 or later it does.
            finishShowing(name, u, now() - u.shownAt >= u.length);
            return;
        }
}

void RewardedVideoService::clickShowing() {
    for (const auto& [name, u] : units_)
        if (u.state == VideoState::Showing) {
            postEvent({.kind = VideoEvent::Clicked, .adUnitId = name, .showing = u.showing});
            return;
        }
}

// The screen comes back to the app before it hears that the video is hidden, as on a phone.
void RewardedVideoService::finishShowing(const std::string& name, Unit& u, bool watched) {
    // The state changes before any handler hears of it, so a handler of these events may already
    // load the unit again.
    u.state = VideoState::NotLoaded;
    int rewards = watched ? script_.rewardsPerShowing : 0;
    auto postRewards = [&] {
        for (int i = 0; i < rewards; ++i) {
            ++counts_.rewards;
            postEvent({.kind = VideoEvent::RewardReceived, .adUnitId = name, .showing = u.showing,
                       .rewardLabel = script_.rewardLabel, .rewardAmount = script_.rewardAmount});
        }
    };
    // With BeforeHidden the queue gets the rewards, the end of the pause, then Hidden; with
    // AfterHidden the rewards come last. Subscribers hear them in that order.
    if (script_.rewardOrder == RewardOrder::BeforeHidden) postRewards();
    if (script_.pauseAround) postPause(false);
    ++counts_.hidden;
    postEvent({.kind = VideoEvent::Hidden, .adUnitId = name, .showing = u.showing});
    if (script_.rewardOrder == RewardOrder::AfterHidden) postRewards();
}

// ---------------------------------------------------------------- the frame

// Real time drives the service: a frozen game (time scale 0) still loads and plays videos.
void RewardedVideoService::beginFrame(Engine&) {
    // One time serves the whole walk. finishLoad and finishShowing only queue their events, so no
    // handler runs while units_ is being walked.
    const double t = now();
    for (auto& [name, u] : units_) {
        if (u.state == VideoState::Loading && t >= u.dueAt) {
            finishLoad(name, u);
        } else if (u.state == VideoState::Showing && !interactive_) {
            double elapsed = t - u.shownAt;
            // A script that closes early ends a 30-second video at 15 seconds, unrewarded.
            // Viewing::Fail needs no branch, as show never lets it reach Showing.
            if (u.viewing == Viewing::Watch && elapsed >= u.length) finishShowing(name, u, true);
            else if (u.viewing == Viewing::Close && elapsed >= u.length * kEarlyCloseShare) finishShowing(name, u, false);
        }
    }
}

// ---------------------------------------------------------------- events

void RewardedVideoService::subscribe(VideoEvent kind, const void* owner, Handler handler) {
    // Ids rise and are not reused, which lets deliver tell a removed subscription from a later one
    // by the same owner.
    subscriptions_.push_back({kind, owner, nextSubscription_++, std::move(handler)});
}

bool RewardedVideoService::unsubscribe(VideoEvent kind, const void* owner) {
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                           [&](const Subscription& s) { return s.kind == kind && s.owner == owner; });
    if (it == subscriptions_.end()) return false;
    subscriptions_.erase(it);
    return true;
}

bool RewardedVideoService::isSubscribed(VideoEvent kind, const void* owner) const {
    return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                       [&](const Subscription& s) { return s.kind == kind && s.owner == owner; });
}

int RewardedVideoService::subscriberCount(VideoEvent kind) const {
    return static_cast<int>(
        std::count_if(subscriptions_.begin(), subscriptions_.end(), [&](const Subscription& s) { return s.kind == kind; }));
}

void RewardedVideoService::postEvent(VideoEventData data) {
    // Subscribers are looked up when the event is delivered, not now, so one added before the
    // queue is drained hears it too.
    post([this, data = std::move(data)] { deliver(data); });
}

void RewardedVideoService::postPause(bool paused) {
    post([this, paused] {
        // Modules may be added here: the queue is drained outside every walk over them.
        Platform* p = engine_->module<Platform>();
        (p ? *p : *engine_->addModule<Platform>()).notifyPause(paused);
    });
}

// From the service's own thread, the post is the only thing done there: the queue hands the
// work to the main thread, which runs it at the start of its next frame.
void RewardedVideoService::post(std::function<void()> fn) {
    if (!engine_) return;
    if (script_.fromThread) {
        // fn can be taken by reference because the join below keeps this call, and so fn, alive
        // until the thread is done; the join also keeps the posts in order.
        std::thread poster([this, &fn] { engine_->postToMainThread(std::move(fn)); });
        poster.join();
    } else {
        engine_->postToMainThread(std::move(fn));
    }
}

// Handlers may subscribe or unsubscribe while they run: the walk is over a copy, and a
// subscription removed meanwhile is skipped.
void RewardedVideoService::deliver(const VideoEventData& data) {
    // Each copy holds its own handler, so a subscribe that makes subscriptions_ reallocate cannot
    // pull it away mid-call. A subscription added by a handler is not in the copy and first hears
    // the next event of its kind.
    std::vector<Subscription> now;
    for (const Subscription& s : subscriptions_)
        if (s.kind == data.kind) now.push_back(s);
    for (const Subscription& s : now) {
        // Looked up by id, not owner: an owner that unsubscribed and subscribed again during the
        // walk has a new id, and its old handler is skipped.
        bool still = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                 [&](const Subscription& x) { return x.id == s.id; });
        if (still) s.handler(data);
    }
}

}  // namespace eng::ads
