#include "game/screens/XinshouZhiyin.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NullSafe.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

namespace {

constexpr const char* kHints[] = {"Move and fight", "移动、攻击", "移動、攻擊", "Move and fight", "Move and fight"};

// The panel's sway: each target is a local x in the panel's parent, reached in the time beside
// it with the tween library's default easing; the routine waits as long, so each leg starts
// where the last one ended.
constexpr float kShowDelay = 0.2f;
struct Leg {
    float x;
    float seconds;
};
constexpr Leg kLegs[] = {{250.0f, 1.0f}, {-250.0f, 2.0f}, {250.0f, 2.0f}};

}  // namespace

const char* XinshouZhiyin::hintText(int languageNum) {
    if (languageNum < 0 || languageNum >= static_cast<int>(std::size(kHints))) return kHints[0];
    return kHints[languageNum];
}

void XinshouZhiyin::start() {
    if (keys::guide.read(0) != 0) return;
    startRoutine(Guide());
    keys::guide.write(1);
}

eng::Routine XinshouZhiyin::Guide() {
    eng::GameObject* panel = guideGround.get();
    if (panel) panel->setActive(true);
    co_await eng::Wait{kShowDelay};
    eng::ui::setText(guideText, hintText(G_V_C::languageNum));
    for (const Leg& leg : kLegs) {
        if (eng::GameObject* p = guideGround.get()) eng::tween::localMoveX(p, leg.x, leg.seconds);
        co_await eng::Wait{leg.seconds};
    }
    eng::ui::setActive(guideGround, false);
}

}  // namespace game
