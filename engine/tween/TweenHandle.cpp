/*
 * Passes each option of a fluent chain to the current engine's Tweens module by id and hands the
 * same handle back, so calls can be chained. No option is stored here, and without a current
 * engine or module it is dropped silently. The module looks the id up on every call, so a copied
 * handle works as well as the first.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tweens.h"

namespace eng {

namespace {
// Options on a handle act on the current engine's tweens; a stale handle finds nothing there.
template <class Fn>
TweenHandle apply(const TweenHandle& h, Fn fn) {
    if (Tweens* t = Tweens::current()) fn(*t, h.id());
    return h;
}
}  // namespace

TweenHandle TweenHandle::ease(Ease e) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setEase(id, e); });
}
TweenHandle TweenHandle::loops(int count, LoopType type) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setLoops(id, count, type); });
}
TweenHandle TweenHandle::relative(bool on) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setRelative(id, on); });
}
TweenHandle TweenHandle::from(float v) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setFrom(id, TweenValue{{v, 0, 0, 0}}, 1); });
}
TweenHandle TweenHandle::from(Vec2 v) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setFrom(id, TweenValue{{v.x, v.y, 0, 0}}, 2); });
}
// Gives four channels, which setFrom compares with the tween's own count: on a fade, which has
// one, the value is logged and ignored and the start stays as captured.
TweenHandle TweenHandle::from(Color v) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setFrom(id, TweenValue{{v.r, v.g, v.b, v.a}}, 4); });
}
TweenHandle TweenHandle::delay(float seconds) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setDelay(id, seconds); });
}
TweenHandle TweenHandle::onComplete(std::function<void()> fn) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setOnComplete(id, std::move(fn)); });
}
TweenHandle TweenHandle::onUpdate(std::function<void()> fn) const {
    return apply(*this, [&](Tweens& t, uint64_t id) { t.setOnUpdate(id, std::move(fn)); });
}

}  // namespace eng
