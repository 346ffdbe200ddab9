#pragma once
// The window's picture of a rewarded video: while the service shows one, a modal layer above
// everything else dims the screen and shows "Rewarded video", the seconds left of the video (real
// seconds, counted down) and a bar that fills as it plays. Skip closes it early, without the
// reward; once the video has run out, Close takes its place and closes it with the reward. A
// click on the video itself is reported as a click on the ad.
//
// While the layer shows, it holds the pointer: the game and its UI see none, so a tap meant for
// Skip never reaches a button underneath. Add it after Input and the video service; it makes
// the service wait for its buttons instead of ending showings by itself. Headless runs have no
// layer, so their replays never see one.
//
// The engine has no languages: its words come from whoever installs the layer, asked each time
// it is drawn, so a language chosen after start-up shows at the next video.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/render/FrameDesc.h"

namespace eng::ads {

class RewardedVideoOverlay : public Module {
public:
    // Where the layer's parts sit on a screen of the given size (pixels, y down).
    struct Layout {
        Rect panel;
        Rect video;   // clicking here is a click on the ad
        Rect title;
        Rect countdown;
        Rect bar;
        Rect button;  // Skip, then Close
    };
    static Layout layoutFor(Vec2 screenSize);

    struct Texts {
        std::string title = "Rewarded video";
        std::string skip = "Skip";    // while the video plays
        std::string close = "Close";  // once it has run out
    };
    // Where the words come from; without a source the layer speaks English.
    void setTexts(std::function<Texts()> source) { texts_ = std::move(source); }

    bool showing() const { return showing_; }
    // The layer's items on a screen of that size, drawn above everything (none while no video shows).
    void appendItems(std::vector<UiDrawItem>& out, Vec2 screenSize) const;

    void attached(Engine& engine) override;
    void beginFrame(Engine& engine) override;

private:
    Engine* engine_ = nullptr;
    int pass_ = 0;
    bool showing_ = false;
    bool pressedOnButton_ = false;
    bool pressedOnVideo_ = false;
    std::function<Texts()> texts_;
};

}  // namespace eng::ads
