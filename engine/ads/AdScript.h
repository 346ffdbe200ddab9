#pragma once
// How the local rewarded-video service behaves: how long a load takes and how each load ends,
// how long a video runs and how each showing ends, when and how often the reward comes, and
// whether the events arrive from a thread of the service's own. Tests fill one in directly; the
// runner parses one from a comma list (parseAdScript).
//
// Lists of outcomes are played in order, one item per load attempt or per showing, and the last
// item repeats for ever: {ok, fail} means the first load succeeds and every later one fails.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ads {

enum class LoadOutcome : unsigned char { Ok, Fail };

// How the viewer leaves a showing when nobody is there to press a button (headless runs).
// Watch: to the end, with the reward. Close: at half the video's length, without it.
// Fail: the video cannot be displayed at all.
enum class Viewing : unsigned char { Watch, Close, Fail };

enum class RewardOrder : unsigned char { BeforeHidden, AfterHidden };

struct AdScript {
    double loadTime = 0.5;                        // real seconds from a load request to its outcome
    std::vector<LoadOutcome> loads{LoadOutcome::Ok};
    double videoLength = 1.0;                     // real seconds
    std::vector<Viewing> viewings{Viewing::Watch};
    RewardOrder rewardOrder = RewardOrder::BeforeHidden;
    int rewardsPerShowing = 1;                    // a provider may report one reward more than once
    int rewardAmount = 1;
    std::string rewardLabel = "reward";
    // On a phone the app hears a pause notice when the video takes the screen and a resume
    // notice when it gives the screen back.
    bool pauseAround = true;
    // Events are posted from another thread, as a provider's callbacks often are.
    bool fromThread = false;

    LoadOutcome loadOutcome(size_t attempt) const;
    Viewing viewing(size_t showing) const;
};

struct ParsedAdScript {
    std::optional<AdScript> script;
    bool videoLengthGiven = false;  // the window has its own default length
    std::string error;              // set when script is empty
};

// A comma list: load=S, loads=ok|fail[xN];... , none (every load fails), video=S,
// show=watch|close|fail;... , reward=before|after, rewards=N, amount=N, nopause, thread.
// Items apply in order over the defaults above; an empty script gives the defaults.
ParsedAdScript parseAdScript(std::string_view script);

}  // namespace eng::ads
