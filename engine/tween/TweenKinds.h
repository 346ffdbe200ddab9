#pragma once
// Building blocks of the tween kinds (Tween.h): packing values into channels and handing a
// target to the module. For the kinds' own source files, not for game code.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace eng::tween::detail {

inline TweenValue one(float v) { return TweenValue{{v, 0.0f, 0.0f, 0.0f}}; }
inline TweenValue two(Vec2 v) { return TweenValue{{v.x, v.y, 0.0f, 0.0f}}; }
inline TweenValue four(Color c) { return TweenValue{{c.r, c.g, c.b, c.a}}; }
inline Vec2 vec(const TweenValue& v) { return {v.c[0], v.c[1]}; }

// Logs a tween asked for without a target; the handle is inactive.
TweenHandle noTarget();
// Starts a tween on obj in obj's engine; a null obj or a missing module is logged and gives an
// inactive handle.
TweenHandle make(GameObject* obj, TweenTarget target, TweenValue to, float duration);

// Colour or alpha of a component with a public Color field named color. The tween is bound to
// the component as well as to its object.
template <class C>
TweenHandle colorTween(C* comp, bool alphaOnly, TweenValue to, float duration) {
    GameObject* obj = comp ? &comp->gameObject() : nullptr;
    if (!obj) return noTarget();
    Ref<C> ref(comp);
    TweenTarget target;
    target.component = Ref<Component>(comp);
    target.channels = alphaOnly ? 1 : 4;
    target.read = [ref, alphaOnly] {
        Color c = ref->color;
        return alphaOnly ? one(c.a) : four(c);
    };
    target.write = [ref, alphaOnly](const TweenValue& v) {
        Color& c = ref->color;
        if (alphaOnly)
            c.a = v.c[0];
        else
            c = {v.c[0], v.c[1], v.c[2], v.c[3]};
    };
    return make(obj, std::move(target), to, duration);
}

}  // namespace eng::tween::detail
