#pragma once
// The local rewarded-video service: behaves as an outside provider of rewarded videos would, on
// this machine, driven by an AdScript. One per engine (the game has one engine for the process).
//
// Each ad unit is a state machine on real (unscaled) time:
//   not loaded --load--> loading --(load time passed)--> ready (loaded event)
//                                                    or not loaded (load-failed event)
//   ready --show--> showing (displayed, revenue paid)     or not loaded (display-failed event)
//   showing --(watched to the end, or closed early)--> not loaded (reward, hidden)
// - A load while loading joins the load under way; a load while ready reports loaded again; a
//   load while showing and a show while not ready are misuses: counted, logged, ignored.
// - Every event goes through the engine's main-thread queue, so handlers run at the start of a
//   frame, never inside the call that caused them, and also while the time scale is 0 (a frozen
//   game still gets its reward). With AdScript::fromThread the events are posted from a thread
//   of the service's own; they are handled on the main thread all the same.
// - Events go to every subscriber of their kind, in subscription order; a subscriber removed
//   before an event is handled does not hear it.
// - A showing's events carry its number (VideoEventData::showing), so a subscriber can tell its
//   own showing's reward from another's.
// - Headless, a showing ends by itself as the script's viewing says. Once an interactive
//   presenter (the window's overlay) takes showings, they end only when it calls closeShowing:
//   with the reward when the video has run its length, without it before.
// - The SDK key is kept but never logged or reported.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdScript.h"
#include "engine/core/Module.h"

namespace eng {
class Engine;
}

namespace eng::ads {

enum class VideoState : unsigned char { NotLoaded, Loading, Ready, Showing };
std::string_view stateName(VideoState s);

enum class VideoEvent : unsigned char {
    Initialised,
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    RevenuePaid,
    Hidden,
    DisplayFailed,
    RewardReceived,
};
inline constexpr int kVideoEventKinds = 9;

struct VideoEventData {
    VideoEvent kind = VideoEvent::Initialised;
    std::string adUnitId;
    uint64_t showing = 0;  // the showing's number (from 1); 0 for events of no showing
    int errorCode = 0;     // load failed, display failed
    std::string errorMessage;
    std::string rewardLabel;  // reward received
    int rewardAmount = 0;
};

struct VideoCounts {
    int loadRequests = 0;
    int loadsSucceeded = 0;
    int loadsFailed = 0;
    int shows = 0;  // showings started (a display failure included)
    int misuses = 0;
    int rewards = 0;
    int hidden = 0;
    int initialisations = 0;
};

// What the presenter needs of the showing under way.
struct ShowingView {
    uint64_t showing = 0;
    double elapsed = 0.0;  // real seconds since it began
    double length = 0.0;
    bool runOut() const { return elapsed >= length; }
};

class RewardedVideoService : public Module {
public:
    using Handler = std::function<void(const VideoEventData&)>;

    // The service of Engine::current(), added on first use.
    static RewardedVideoService& current();

    void setScript(AdScript script) { script_ = std::move(script); }
    const AdScript& script() const { return script_; }

    // ---- the provider's operations
    void setSdkKey(std::string key);
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    void initialize();
    void load(std::string_view adUnitId);
    bool isReady(std::string_view adUnitId) const;
    // Returns the showing's number, or 0 when nothing was shown (not ready: a misuse).
    uint64_t show(std::string_view adUnitId);
    VideoState state(std::string_view adUnitId) const;

    // ---- events; owner identifies the subscriber (it must unsubscribe before it goes)
    void subscribe(VideoEvent kind, const void* owner, Handler handler);
    // Removes the owner's earliest subscription to that kind; false when it had none.
    bool unsubscribe(VideoEvent kind, const void* owner);
    bool isSubscribed(VideoEvent kind, const void* owner) const;
    int subscriberCount(VideoEvent kind) const;

    // ---- the presenter
    void setInteractive(bool on) { interactive_ = on; }
    bool interactive() const { return interactive_; }
    std::optional<ShowingView> currentShowing() const;
    // Ends the showing under way (nothing without one): rewarded when it has run out.
    void closeShowing();
    // The viewer clicked the video (the clicked event; the showing goes on).
    void clickShowing();

    const VideoCounts& counts() const { return counts_; }
    // The state of the first ad unit ever named, or not loaded when none was.
    VideoState firstUnitState() const;

    void attached(Engine& engine) override;
    void beginFrame(Engine& engine) override;

private:
    struct Unit {
        VideoState state = VideoState::NotLoaded;
        double dueAt = 0.0;        // loading: when the outcome comes
        LoadOutcome outcome = LoadOutcome::Ok;
        uint64_t showing = 0;      // showing: its number
        double shownAt = 0.0;
        double length = 0.0;
        Viewing viewing = Viewing::Watch;
    };
    struct Subscription {
        VideoEvent kind;
        const void* owner;
        uint64_t id;
        Handler handler;
    };

    Unit* unit(std::string_view adUnitId);
    const Unit* findUnit(std::string_view adUnitId) const;
    bool validUnit(std::string_view adUnitId, const char* operation);
    void misuse(std::string message);
    void finishLoad(const std::string& name, Unit& u);
    void finishShowing(const std::string& name, Unit& u, bool watched);
    void postEvent(VideoEventData data);
    void postPause(bool paused);
    void post(std::function<void()> fn);
    void deliver(const VideoEventData& data);
    double now() const;

    Engine* engine_ = nullptr;
    AdScript script_;
    std::string sdkKey_;
    std::map<std::string, Unit, std::less<>> units_;
    std::string firstUnit_;
    std::vector<Subscription> subscriptions_;
    uint64_t nextSubscription_ = 1;
    size_t loadAttempts_ = 0;
    uint64_t nextShowing_ = 1;
    bool interactive_ = false;
    VideoCounts counts_;
};

}  // namespace eng::ads
