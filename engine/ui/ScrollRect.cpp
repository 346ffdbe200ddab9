/*
 * Measures the view and the content as world-space bounds and turns their offset along an axis
 * into a scroll position, or a wanted position into a move of the content. Dragging and the wheel
 * move the content, clamp it, then push its position to the bars. sync works both ways: lastH_ and
 * lastV_ remember each bar's value, a bar that differs from it drives the content, and otherwise
 * the content drives the bar.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutState.h"

namespace eng::ui {

namespace {

struct Bounds {
    Vec2 min, max;
};

// worldCorners lays the rectangle out first, so a measurement taken right after moveContent
// already shows the move.
Bounds worldBounds(RectTransform& r) {
    auto c = r.worldCorners();
    Bounds b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// The end of the scroll along an axis: the bottom (0) of a vertical one, the right (1) of a
// horizontal one.
float endOf(bool vertical) { return vertical ? 0.0f : 1.0f; }

}  // namespace

void ScrollRect::awake() { RectTransform::of(gameObject()); }

RectTransform& ScrollRect::view() {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::of(gameObject());
}

ScrollRect::Span ScrollRect::span(bool vert) {
    Span s;
    RectTransform* c = content.get();
    // Without content the span is all zeros, for which fits() is true, so callers see nothing to
    // scroll.
    if (!c) return s;
    Bounds v = worldBounds(view());
    Bounds b = worldBounds(*c);
    int axis = vert ? 1 : 0;
    auto pick = [axis](Vec2 p) { return axis ? p.y : p.x; };
    s.viewMin = pick(v.min);
    s.viewLen = pick(v.max) - pick(v.min);
    s.contentMin = pick(b.min);
    s.contentLen = pick(b.max) - pick(b.min);
    return s;
}

float ScrollRect::normalized(bool vert) {
    Span s = span(vert);
    if (s.fits()) return endOf(vert);
    // With the view from 0 to 100 and content 300 long, a content min of 0 gives 0 and one of -200
    // gives 200 / 200 = 1. The fits() test above keeps the divisor above zero.
    return clamp01((s.viewMin - s.contentMin) / (s.contentLen - s.viewLen));
}

float ScrollRect::horizontalNormalizedPosition() { return normalized(false); }
float ScrollRect::verticalNormalizedPosition() { return normalized(true); }

void ScrollRect::setNormalized(bool vert, float v) {
    Span s = span(vert);
    if (!content || s.fits()) return;
    v = sanitize(v, 0.0f, 1.0f, "scroll view");
    // The wanted content min less the present one. In a view from 0 to 100 with content 300 long,
    // v = 0.5 wants a min of -100; from -40 that is a delta of -60.
    float delta = s.viewMin - v * (s.contentLen - s.viewLen) - s.contentMin;
    moveContent(vert ? Vec2{0.0f, delta} : Vec2{delta, 0.0f});
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
    setNormalized(false, v);
    pushToBars();
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    setNormalized(true, v);
    pushToBars();
}

void ScrollRect::moveContent(Vec2 worldDelta) {
    RectTransform* c = content.get();
    if (!c || (worldDelta.x == 0.0f && worldDelta.y == 0.0f)) return;
    // The anchored position is in the parent's local units, so the world distance is divided by
    // the parent's scale: 30 world units under a scale of 2 are 15 local ones. An axis scaled to
    // zero does not move.
    const Transform* parent = c->gameObject().transform().parent();
    Vec2 scale = parent ? parent->lossyScale() : Vec2{1.0f, 1.0f};
    Vec2 local{scale.x != 0.0f ? worldDelta.x / scale.x : 0.0f, scale.y != 0.0f ? worldDelta.y / scale.y : 0.0f};
    c->setAnchoredPosition(c->anchoredPosition() + local);
}

void ScrollRect::clampContent() {
    for (bool vert : {false, true}) {
        Span s = span(vert);
        if (s.fits()) continue;
        // A view from 0 to 100 and content 300 long allow a content min from -200 to 0; beyond
        // that a gap would open at one end.
        float low = s.viewMin - (s.contentLen - s.viewLen);  // content's lowest allowed min
        float target = clamp(s.contentMin, low, s.viewMin);
        float d = target - s.contentMin;
        moveContent(vert ? Vec2{0.0f, d} : Vec2{d, 0.0f});
    }
}

void ScrollRect::pushToBars() {
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->setValue(normalized(false));
        // Remembers what the bar holds after the set, not the number passed in, so that the next
        // syncBar does not mistake this push for a move of the bar.
        lastH_ = h->value();
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->setValue(normalized(true));
        lastV_ = v->value();
    }
}

void ScrollRect::syncBar(Scrollbar* bar, bool vert, float& last) {
    if (!bar) return;
    Span s = span(vert);
    // A view of 100 on content of 400 gives a handle of 0.25. The negated test also catches a
    // length that is NaN, for which fits() is false.
    bar->size = s.fits() || !(s.contentLen > 0.0f) ? 1.0f : clamp01(s.viewLen / s.contentLen);
    bool barMoved = !(bar->value() == last);  // also the first time, when last is NaN
    if (s.fits()) {
        // Nothing can scroll, so the bar is put back to the end whatever value it was given.
        bar->setValue(endOf(vert));
    } else if (barMoved) {
        setNormalized(vert, bar->value());
    } else {
        float n = normalized(vert);
        // The tolerance keeps rounding in the measured position from setting the bar again every
        // frame.
        if (std::fabs(n - bar->value()) > 1e-5f) bar->setValue(n);
    }
    bar->updateVisuals();
    // Taken last, after any set above, so only later changes to the bar count as moves.
    last = bar->value();
}

void ScrollRect::sync() {
    if (!content) return;
    syncBar(horizontalScrollbar.get(), false, lastH_);
    syncBar(verticalScrollbar.get(), true, lastV_);
}

void ScrollRect::describeLayout(LayoutState& s) const {
    const bool on = isActiveAndEnabled();
    s.put(on);
    if (!on) return;
    s.put(lastH_);
    s.put(lastV_);
    s.putReference(content.get());
    s.putReference(viewport.get());
    for (const Scrollbar* bar : {horizontalScrollbar.get(), verticalScrollbar.get()}) {
        // A missing bar still puts an entry, so adding or removing one shows in the state.
        if (bar) bar->describeLayout(s);
        else s.put(static_cast<const void*>(nullptr));
    }
}

void ScrollRect::onBeginDrag(const PointerEventData&) {
    // onDrag acts only on this flag, so a drag begun while the view is inactive or has no content
    // moves nothing later.
    if (content && isActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (!dragging_) return;
    // Screen y runs down, canvas y up.
    Vec2 d{horizontal && !span(false).fits() ? e.delta.x : 0.0f, vertical && !span(true).fits() ? -e.delta.y : 0.0f};
    // The order matters: the content may overshoot, the clamp pulls it back to its end, and the
    // bars then get the final position.
    moveContent(d);
    clampContent();
    pushToBars();
}

void ScrollRect::onEndDrag(const PointerEventData&) { dragging_ = false; }

// Turning the wheel up shows what lies above: the content moves down.
void ScrollRect::onScroll(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    const Transform* parent = c->gameObject().transform().parent();
    const Vec2 scale = parent ? parent->lossyScale() : Vec2{1.0f, 1.0f};
    const float x = horizontal && !span(false).fits() ? -e.scrollDelta.x : 0.0f;
    const float y = vertical && !span(true).fits() ? -e.scrollDelta.y : 0.0f;
    // Multiplied by the parent's scale because moveContent divides by it: at a sensitivity of 60
    // and a scale of 2, one notch is 120 world units and 60 layout pixels.
    moveContent(Vec2{x * scale.x, y * scale.y} * scrollSensitivity);
    clampContent();
    pushToBars();
}

void ScrollRect::remapRefs(const RefRemap& remap) {
    content = remap(content);
    viewport = remap(viewport);
    horizontalScrollbar = remap(horizontalScrollbar);
    verticalScrollbar = remap(verticalScrollbar);
}

}  // namespace eng::ui
