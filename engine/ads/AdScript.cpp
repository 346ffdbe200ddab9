/*
 * Turns a comma list into an AdScript and tells which outcome a given load attempt or showing
 * gets. parseAdScript starts from the defaults, cuts the text at commas and hands each item to
 * applyItem, which writes straight into the script. Later items therefore overwrite what earlier
 * ones set, and the first bad item drops the whole script and leaves an error naming it.
 */
#include "engine/ads/AdScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng::ads {

namespace {

constexpr double kLongestTime = 3600.0;  // an hour: anything longer is a typing slip
constexpr int kMostRepeats = 1000;
constexpr int kMostRewards = 100;

// Keeps empty pieces: "a,,b" gives three parts and an empty text gives one empty part, so the
// result always has at least one. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

template <class T>
bool number(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "5s" is refused although from_chars reads the 5. `out`
    // may then already be changed; parseAdScript drops the script on failure, so the stray value
    // goes with it.
    return ec == std::errc() && p == s.data() + s.size();
}

bool seconds(std::string_view s, double& out) {
    // from_chars also reads "inf" and "nan" as doubles; neither passes here.
    return number(s, out) && std::isfinite(out) && out >= 0.0 && out <= kLongestTime;
}

// "word" or "wordxN": the word and how many times it stands.
bool repeated(std::string_view item, std::string_view& word, int& times) {
    times = 1;
    size_t x = item.rfind('x');
    // Only an 'x' with a digit right after it starts a count. "okx3" is "ok" three times, "okx0"
    // is refused, and "okx" stays whole for the word lookup to reject.
    if (x != std::string_view::npos && x + 1 < item.size() && item[x + 1] >= '0' && item[x + 1] <= '9') {
        if (!number(item.substr(x + 1), times) || times < 1 || times > kMostRepeats) return false;
        item = item.substr(0, x);
    }
    word = item;
    return true;
}

// A ';' list of words, each with an optional repeat count, mapped through `pick`.
template <class T, class Pick>
bool outcomeList(std::string_view value, std::vector<T>& out, Pick pick) {
    // Built aside, so `out` keeps its old list when a later item turns out bad.
    std::vector<T> list;
    for (std::string_view item : split(value, ';')) {
        std::string_view word;
        int times = 0;
        std::optional<T> v;
        // An empty piece, as in "ok;", matches no word and fails here, so an accepted list is
        // never empty.
        if (!repeated(item, word, times) || !(v = pick(word))) return false;
        // "ok;failx2" becomes Ok, Fail, Fail. The repeat limit holds per item, not for the whole
        // list.
        list.insert(list.end(), static_cast<size_t>(times), *v);
    }
    out = std::move(list);
    return true;
}

std::optional<LoadOutcome> loadWord(std::string_view w) {
    if (w == "ok") return LoadOutcome::Ok;
    if (w == "fail") return LoadOutcome::Fail;
    return std::nullopt;
}

std::optional<Viewing> viewingWord(std::string_view w) {
    if (w == "watch") return Viewing::Watch;
    if (w == "close") return Viewing::Close;
    if (w == "fail") return Viewing::Fail;
    return std::nullopt;
}

// Applies one item; the reason when it cannot.
std::string applyItem(std::string_view item, ParsedAdScript& parsed) {
    AdScript& s = *parsed.script;
    size_t eq = item.find('=');
    // Without '=' `eq` is npos, and substr then takes the whole item as the name.
    std::string_view name = item.substr(0, eq);
    bool hasValue = eq != std::string_view::npos;
    std::string_view value = hasValue ? item.substr(eq + 1) : std::string_view{};
    if (!hasValue) {
        // One Fail is enough, since the last outcome repeats. A later "loads=" item replaces it
        // again.
        if (name == "none") s.loads = {LoadOutcome::Fail};
        else if (name == "nopause") s.pauseAround = false;
        else if (name == "thread") s.fromThread = true;
        else return "unknown item";
        return {};
    }
    if (name == "load") {
        if (!seconds(value, s.loadTime)) return "needs seconds from 0 to 3600";
    } else if (name == "video") {
        if (!seconds(value, s.videoLength)) return "needs seconds from 0 to 3600";
        parsed.videoLengthGiven = true;
    } else if (name == "loads") {
        if (!outcomeList(value, s.loads, loadWord)) return "needs ok or fail items, each optionally xN, joined by ';'";
    } else if (name == "show") {
        if (!outcomeList(value, s.viewings, viewingWord))
            return "needs watch, close or fail items, each optionally xN, joined by ';'";
    } else if (name == "reward") {
        if (value == "before") s.rewardOrder = RewardOrder::BeforeHidden;
        else if (value == "after") s.rewardOrder = RewardOrder::AfterHidden;
        else return "needs before or after";
    } else if (name == "rewards") {
        if (!number(value, s.rewardsPerShowing) || s.rewardsPerShowing < 0 || s.rewardsPerShowing > kMostRewards)
            return "needs a whole number from 0 to 100";
    } else if (name == "amount") {
        if (!number(value, s.rewardAmount)) return "needs a whole number";
    } else {
        return "unknown item";
    }
    return {};
}

}  // namespace

LoadOutcome AdScript::loadOutcome(size_t attempt) const {
    // The parser never yields an empty list, but a script filled in directly can have one, and
    // size() - 1 would wrap around.
    if (loads.empty()) return LoadOutcome::Ok;
    // Attempts count from 0. With {Ok, Fail}, attempt 0 gives Ok, and attempt 5 is cut to index 1
    // and gives Fail.
    return loads[std::min(attempt, loads.size() - 1)];
}

Viewing AdScript::viewing(size_t showing) const {
    if (viewings.empty()) return Viewing::Watch;
    return viewings[std::min(showing, viewings.size() - 1)];
}

ParsedAdScript parseAdScript(std::string_view script) {
    ParsedAdScript parsed;
    parsed.script = AdScript{};
    // split would turn the empty text into one empty item, which the loop reports as an error.
    if (script.empty()) return parsed;
    for (std::string_view item : split(script, ',')) {
        std::string why = item.empty() ? "empty item" : applyItem(item, parsed);
        if (!why.empty()) {
            // applyItem dereferences the script, so no further item may be applied after this
            // reset.
            parsed.script.reset();
            parsed.error = "ads item '" + std::string(item) + "': " + why;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace eng::ads
