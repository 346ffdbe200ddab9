#include "game/screens/TapToStart.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

constexpr float kSweep = 2200.0f;
constexpr float kSweepTime = 1.0f;
constexpr float kPulseTime = 1.5f;
constexpr eng::Color kLogoBright{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kLogoDim{1.0f, 1.0f, 1.0f, 0.5f};

struct BlinkStep {
    float alpha;
    float tween;
    float wait;  // 0: the routine ends
};
// Each wait counts from the start of its tween, so it must not be shorter. The steps begin at 0,
// 1, 1.5 and 2.5 s and the last fade ends at 2.7 s, before the next cycle at 3.5 s.
constexpr BlinkStep kBlink[] = {
    {.alpha = 1.0f, .tween = 0.5f, .wait = 1.0f},
    {.alpha = 0.0f, .tween = 0.2f, .wait = 0.5f},
    {.alpha = 1.0f, .tween = 0.5f, .wait = 1.0f},
    {.alpha = 0.0f, .tween = 0.2f, .wait = 0.0f},
};
constexpr eng::Color kBlinkOrange{1.0f, 0.7f, 0.0f, 1.0f};

}  // namespace

void TapToStart::start() {
    const Language& l = languageFor(eng::platform().systemLanguage());
    G_V_C::languageNum = l.languageNum;
    consentInEffect_ = keys::pp.read(0) == 1;
    if (eng::ui::Text* t = taptostartText.get()) t->text = std::string(l.title);
    else eng::log::skipOnce("TapToStart", gameObject().name(), "no title text");
}

void TapToStart::update() {
    pressGate();
    animationClock();
}

// Consent is read every frame, so an agreement given while the title shows opens it in the next
// frame. The agree button's click runs before this step in the same frame, and its press may have
// begun in this frame too: that press was the gate's, so it opens nothing.
void TapToStart::pressGate() {
    timer += eng::Time::deltaTime();
    const bool agreed = keys::pp.read(0) == 1;
    const bool tookEffect = consentInEffect_;
    consentInEffect_ = agreed;
    if (!(timer >= kTapGate) || !agreed) return;
    if (eng::GameObject* o = tapObj.get()) o->setActive(true);
    else eng::log::skipOnce("TapToStart", gameObject().name(), "no tap object");
    if (tookEffect && eng::pointer().pressed) eng::Engine::current().loadSceneAsync(scene::Main);
}

// What passed 3.5 s is dropped, so with long frames the cycles drift later.
void TapToStart::animationClock() {
    timer1 += eng::Time::deltaTime();
    // The clock starts at 0, so the first animation comes 3.5 s after the screen starts.
    if (!(timer1 >= kCycle)) return;
    startRoutine(Guangdonghua());
    startRoutine(TapStart());
    timer1 = 0.0f;
}

eng::Routine TapToStart::Guangdonghua() {
    eng::ui::Image* glow = guang.get();
    eng::ui::Image* picture = logo.get();
    if (!glow || !picture) {
        eng::log::skipOnce("TapToStart", gameObject().name(), "no logo or glow to animate");
        co_return;
    }
    eng::GameObject* glowObj = &glow->gameObject();
    // Read before the tween moves the glow. With home.x at 300 the sweep runs from -1900 to 300,
    // and setting home again at the end gives the next cycle the same starting point.
    const eng::Vec2 home = glowObj->transform().position();
    eng::tween::moveX(glowObj, home.x, kSweepTime).from(home.x - kSweep);
    eng::tween::colorTo(picture, kLogoBright, kPulseTime);
    co_await eng::Wait{kPulseTime};
    if (!logo || !guang) co_return;
    // This fade ends 3 s into the cycle, before the next one brightens the logo again.
    eng::tween::colorTo(logo.get(), kLogoDim, kPulseTime);
    guang->gameObject().transform().setPosition(home);
}

eng::Routine TapToStart::TapStart() {
    for (const BlinkStep& step : kBlink) {
        eng::ui::Text* t = taptostartText.get();
        if (!t) co_return;
        eng::Color c = kBlinkOrange;
        c.a = step.alpha;
        eng::tween::colorTo(t, c, step.tween);
        if (step.wait > 0.0f) co_await eng::Wait{step.wait};
    }
}

}  // namespace game
