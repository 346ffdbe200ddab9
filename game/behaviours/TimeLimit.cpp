#include "game/behaviours/TimeLimit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float kPopScale = 0.2f;

void scaleBothAxes(eng::GameObject* obj, float to, float duration) {
    eng::tween::scaleX(obj, to, duration);
    eng::tween::scaleY(obj, to, duration);
}

}  // namespace

void TimeLimit::start() {
    eng::destroy(&gameObject(), limitTime);
    if (isSale) startRoutine(pop());
    if (isJY) startRoutine(blink());
}

eng::Routine TimeLimit::pop() {
    eng::GameObject* obj = &gameObject();
    const float popTime = bT * limitTime;
    obj->transform().setLocalScale({kPopScale, kPopScale});
    scaleBothAxes(obj, 1.0f, popTime);
    // With no pop length the shrink still comes a tenth of a second before the end.
    const float shrinkLead = popTime > 0.0f ? popTime : 0.1f;
    co_await eng::Wait{limitTime - shrinkLead};
    scaleBothAxes(obj, kPopScale, popTime);
}

eng::Routine TimeLimit::blink() {
    co_await eng::Wait{limitTime * 0.7f};
    auto* sprite = getComponent<eng::SpriteRenderer>();
    if (!sprite) {
        eng::log::skipOnce("TimeLimit", gameObject().name(), "no sprite renderer to blink");
        co_return;
    }
    eng::tween::fadeTo(sprite, 0.6f, 0.5f).loops(-1, eng::LoopType::Yoyo);
    co_await eng::Wait{limitTime * 0.1f};
    // The slow blink keeps running underneath; the fast one, made later, wins each step.
    if ((sprite = getComponent<eng::SpriteRenderer>()))
        eng::tween::fadeTo(sprite, 0.4f, 0.25f).loops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
