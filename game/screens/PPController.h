#pragma once
// The privacy consent gate over the first scene: the policy in Chinese for the language index 1
// and in English for every other, an agree button that stays unclickable until the policy's
// scroll bar reads 0.8 or less (a fifth of the way down from the top at 1), and on agreement
// "pp" = 1 stored and the panel hidden. The title screen waits for that key; the gate tells it
// nothing else.
//
// Only a stored 1 counts as agreed: any other value shows the gate again, and agreeing stores 1.
// (A gate that hid itself for any non-zero value while the title waits for exactly 1 would leave
// a player with a stray 2 stuck on the title for good.)
//
// The bar is compared in double precision: the float nearest 0.8 lies just above it and does not
// unlock the button; the next float below does. Nothing locks the button again, and scrolling
// back up changes nothing. The language index must be chosen before this start runs (the title
// screen's start comes first), or the English policy would show for everyone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class PPController : public eng::ComponentOf<PPController> {
public:
    static constexpr double kUnlockAt = 0.8;

    eng::ObjRef ppTextCN;
    eng::ObjRef ppTextEN;
    eng::ObjRef PPObj;  // the whole panel: both texts, the scroll bar and the agree button
    eng::Ref<eng::ui::Button> agreeBut;
    eng::ObjRef pdBarObj;  // carries the policy's scroll bar

    void start() override;
    void update() override;
    // The agree button's press.
    void AgreeButtonFunction();

    // Whether a scroll bar value lets the player agree.
    static bool unlocks(float barValue) { return static_cast<double>(barValue) <= kUnlockAt; }

private:
    void hidePanel();
};

}  // namespace game
