/*
 * Lays out a UI rectangle from its anchors, pivot and size against the parent's rectangle and
 * writes the result into the Transform as a local position. refresh climbs the parent rectangles
 * and applies them from the top down, so world points are taken with the parents already placed.
 * written_ and hasWritten_ carry state between passes: a Transform that no longer matches written_
 * is read back as a new anchored position before layout overwrites it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutState.h"

namespace eng::ui {

namespace {

Canvas* rootCanvasOn(const GameObject& obj) {
    Canvas* c = obj.getComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

RectTransform& RectTransform::of(GameObject& obj) {
    // An existing rectangle is returned with its settings untouched, so repeated calls do not add
    // a second one.
    if (auto* r = obj.getComponent<RectTransform>()) return *r;
    return *obj.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().transform().parentObject();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

Rect RectTransform::rect() const {
    Vec2 s = size();
    // A root canvas is centred on its origin, whatever its pivot field says.
    Vec2 pv = rootCanvasOn(gameObject()) ? Vec2{0.5f, 0.5f} : pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

// Recurses upwards until a root canvas or an object whose parent has no rectangle, which counts as
// a parent size of zero. With anchors 0 to 1, a parent 800 wide and sizeDelta.x of -20, the width
// is 780.
Vec2 RectTransform::size() const {
    if (Canvas* c = rootCanvasOn(gameObject())) return c->canvasSize();
    RectTransform* p = parentRect();
    Vec2 parentSize = p ? p->size() : Vec2{};
    return Vec2::scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

// With a parent 200 wide and pivot 0.5, pr.x is -100; anchors 0 to 1 and an own pivot of 0.25 give
// -100 + 200 * 0.25 = -50.
Vec2 RectTransform::anchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 anchorAtPivot = anchorMin + Vec2::scale(anchorMax - anchorMin, pivot);
    return Vec2{pr.x, pr.y} + Vec2::scale({pr.width, pr.height}, anchorAtPivot);
}

void RectTransform::absorbTransform() {
    Vec2 local = gameObject().transform().localPosition();
    // The comparison is exact, so the smallest difference counts as a move. With nothing written
    // yet, the stored anchored position stands.
    if (!hasWritten_ || local == written_) return;
    anchoredPosition_ = local - anchorReference();
    written_ = local;
}

Vec2 RectTransform::anchoredPosition() {
    absorbTransform();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    hasWritten_ = false;  // the new value wins over any move of the Transform not yet taken up
    applyLayout();
}

void RectTransform::place(Vec2 anchor, Vec2 sz, Vec2 anchoredPos, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    sizeDelta = sz;
    pivot = pivotAt;
    setAnchoredPosition(anchoredPos);
}

// In a parent 200 wide, left 10 and right 30 give a width of 160 and an offset of -10, so the box
// runs from -90 to 70.
void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With the pivot in the middle, the offset is half the difference of opposite insets.
    pivot = {0.5f, 0.5f};
    setAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::applyLayout() {
    if (Canvas* c = rootCanvasOn(gameObject())) {
        c->placeOnScreen();
        return;
    }
    // Must run before written_ is replaced, or a move made directly on the Transform would be
    // lost.
    absorbTransform();
    written_ = anchorReference() + anchoredPosition_;
    hasWritten_ = true;
    gameObject().transform().setLocalPosition(written_);
}

void RectTransform::describeLayout(LayoutState& s) const {
    s.putAll(anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition_, written_, static_cast<uint32_t>(hasWritten_));
}

void RectTransform::refresh() {
    if (RectTransform* p = parentRect()) p->refresh();
    applyLayout();
}

std::array<Vec2, 4> RectTransform::worldCorners() {
    refresh();
    Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.transformPoint({r.x, r.y}), t.transformPoint({r.x, r.y + r.height}),
            t.transformPoint({r.x + r.width, r.y + r.height}), t.transformPoint({r.x + r.width, r.y})};
}

Rect RectTransform::screenRect() {
    auto c = worldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (Vec2 p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    float h = static_cast<float>(Screen::height());
    return {minX, h - maxY, maxX - minX, maxY - minY};
}

bool RectTransform::containsScreenPoint(Vec2 screenPoint) {
    refresh();
    const Transform& t = gameObject().transform();
    Vec2 s = t.lossyScale();
    // An element shrunk to nothing (a pop-in from scale 0) is not there to be touched.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    float h = static_cast<float>(Screen::height());
    // Testing in the rectangle's own space checks a turned element against its true shape, not its
    // screen bounds.
    Vec2 local = t.inverseTransformPoint({screenPoint.x, h - screenPoint.y});
    return rect().contains(local);
}

}  // namespace eng::ui
