/*
 * Builds tweens of object properties and hands them to the engine's Tweens module. A builder fills
 * a TweenTarget with one function that reads the start value and one that writes the current
 * value, then make() attaches the object and starts the tween. Positions and scales share
 * vecTween() and axisTween(), rotation and plain numbers fill their own target, and colours go
 * through colorTween(). The control calls at the end find running tweens again by handle id or by
 * object.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenKinds.h"

namespace eng::tween {

TweenHandle detail::noTarget() {
    log::warn("tween: no target object; no tween made");
    return {};
}

// The common last step. It sets target.object itself, so builders leave that unset, and an engine
// without Tweens gives an empty handle.
TweenHandle detail::make(GameObject* obj, TweenTarget target, TweenValue to, float duration) {
    if (!obj) return noTarget();
    Tweens* tweens = Tweens::of(obj->engine());
    if (!tweens) return {};
    target.object = ObjRef(obj);
    return tweens->start(std::move(target), to, duration);
}

namespace {

using namespace detail;

// A tween of a Vec2 property of a transform, through a getter and a setter of Transform.
template <class Get, class Set>
TweenHandle vecTween(GameObject* obj, Vec2 to, float duration, Get get, Set set) {
    // Checked here as well as in make(), because the transform is taken from obj before make()
    // runs.
    if (!obj) return noTarget();
    Transform* t = &obj->transform();
    TweenTarget target;
    target.channels = 2;
    // Captures are by value because the functions leave inside the target; references to these
    // locals would dangle.
    target.read = [t, get] { return two((t->*get)()); };
    target.write = [t, set](const TweenValue& v) { (t->*set)(vec(v)); };
    return make(obj, std::move(target), two(to), duration);
}

// One axis (0 = x, 1 = y) of a Vec2 property; the other axis is read back on every write.
template <class Get, class Set>
TweenHandle axisTween(GameObject* obj, int axis, float to, float duration, Get get, Set set) {
    if (!obj) return noTarget();
    Transform* t = &obj->transform();
    TweenTarget target;
    target.read = [t, get, axis] { Vec2 p = (t->*get)(); return one(axis == 0 ? p.x : p.y); };
    target.write = [t, get, set, axis](const TweenValue& v) {
        // Reading the property afresh lets an x and a y tween run together: with the position at
        // (3, 7), an x value of 5 writes (5, 7) and keeps whatever y has become.
        Vec2 p = (t->*get)();
        (axis == 0 ? p.x : p.y) = v.c[0];
        (t->*set)(p);
    };
    return make(obj, std::move(target), one(to), duration);
}

// Transform has two setLocalScale overloads; this picks the Vec2 one.
constexpr void (Transform::*kSetScale)(Vec2) = &Transform::setLocalScale;

TweenHandle numberTween(GameObject* obj, Component* comp, float from, float to, float duration,
                        std::function<void(float)> set) {
    // Calling an empty std::function throws, so it is turned down before a tween exists.
    if (!set) {
        log::warn("tween: a number tween without a setter; no tween made");
        return {};
    }
    TweenTarget target;
    target.component = Ref<Component>(comp);
    // The start is the caller's number, not something read from the object.
    target.read = [from] { return one(from); };
    target.write = [set = std::move(set)](const TweenValue& v) { set(v.c[0]); };
    return make(obj, std::move(target), one(to), duration);
}

}  // namespace

TweenHandle moveTo(GameObject* obj, Vec2 to, float duration) {
    return vecTween(obj, to, duration, &Transform::position, &Transform::setPosition);
}
TweenHandle moveX(GameObject* obj, float to, float duration) {
    return axisTween(obj, 0, to, duration, &Transform::position, &Transform::setPosition);
}
TweenHandle moveY(GameObject* obj, float to, float duration) {
    return axisTween(obj, 1, to, duration, &Transform::position, &Transform::setPosition);
}
// The local variants differ only in the accessor pair, localPosition() and setLocalPosition().
TweenHandle localMoveTo(GameObject* obj, Vec2 to, float duration) {
    return vecTween(obj, to, duration, &Transform::localPosition, &Transform::setLocalPosition);
}
TweenHandle localMoveX(GameObject* obj, float to, float duration) {
    return axisTween(obj, 0, to, duration, &Transform::localPosition, &Transform::setLocalPosition);
}
TweenHandle localMoveY(GameObject* obj, float to, float duration) {
    return axisTween(obj, 1, to, duration, &Transform::localPosition, &Transform::setLocalPosition);
}
TweenHandle scaleTo(GameObject* obj, Vec2 to, float duration) {
    return vecTween(obj, to, duration, &Transform::localScale, kSetScale);
}
// One factor serves both axes: 2 becomes Vec2{2, 2}.
TweenHandle scaleTo(GameObject* obj, float to, float duration) { return scaleTo(obj, Vec2{to, to}, duration); }
TweenHandle scaleX(GameObject* obj, float to, float duration) {
    return axisTween(obj, 0, to, duration, &Transform::localScale, kSetScale);
}
TweenHandle scaleY(GameObject* obj, float to, float duration) {
    return axisTween(obj, 1, to, duration, &Transform::localScale, kSetScale);
}

// Works on the local rotation and marks the target as an angle, unlike the position, scale and
// number targets built here.
TweenHandle rotateTo(GameObject* obj, float degrees, float duration) {
    if (!obj) return noTarget();
    Transform* t = &obj->transform();
    TweenTarget target;
    target.angle = true;
    target.read = [t] { return one(t->localRotation()); };
    target.write = [t](const TweenValue& v) { t->setLocalRotation(v.c[0]); };
    return make(obj, std::move(target), one(degrees), duration);
}

// The flag goes with the shape of the end value: false with the four channels of a colour, true
// with alpha alone.
TweenHandle colorTo(SpriteRenderer* renderer, Color to, float duration) {
    return colorTween(renderer, false, four(to), duration);
}
TweenHandle fadeTo(SpriteRenderer* renderer, float alpha, float duration) {
    return colorTween(renderer, true, one(alpha), duration);
}

TweenHandle number(GameObject* owner, float from, float to, float duration, std::function<void(float)> set) {
    return numberTween(owner, nullptr, from, to, duration, std::move(set));
}
TweenHandle number(Component* owner, float from, float to, float duration, std::function<void(float)> set) {
    // A null component must not be dereferenced for its object, so it is passed on as a null
    // object and ends in an empty handle.
    return numberTween(owner ? &owner->gameObject() : nullptr, owner, from, to, duration, std::move(set));
}

// A handle is looked up by id in the current Tweens; when there is none, nothing counts as active.
bool isActive(TweenHandle handle) {
    Tweens* t = Tweens::current();
    return t && t->isActive(handle.id());
}

void kill(TweenHandle handle, bool complete) {
    if (Tweens* t = Tweens::current()) t->kill(handle.id(), complete);
}

int killAll(const GameObject* obj, bool complete) {
    if (!obj) return 0;
    // Asks the object's own engine, where isActive() and kill() use Tweens::current(). The result
    // is 0 when that engine has no Tweens module.
    Tweens* t = obj->engine().module<Tweens>();
    return t ? t->killAll(obj, complete) : 0;
}

}  // namespace eng::tween
