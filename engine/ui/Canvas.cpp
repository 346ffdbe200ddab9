/*
 * Works out how large a UI tree appears and places it over the screen. A climb through the enabled
 * canvases above an object finds the root, whose settings give one scale factor for the whole
 * tree. canvasSize divides the screen by that factor and placeOnScreen scales the root's Transform
 * by it, so together they fill the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace eng::ui {

namespace {

// Starts at the parent, so a canvas never finds itself. Disabled canvases are passed over: a
// canvas with only disabled ones above it counts as a root.
Canvas* canvasAbove(const GameObject& obj) {
    for (GameObject* p = obj.transform().parentObject(); p; p = p->transform().parentObject())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace

float Canvas::scaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // Negated as a whole so that NaN fails the test too.
    if (!(screen.x > 0.0f && screen.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f)) {
        log::once("ui.canvas.scale", LogLevel::Warning,
                  str("canvas: cannot scale ", screen.x, "x", screen.y, " against a reference of ", reference.x,
                      "x", reference.y, "; using a factor of 1"));
        return 1.0f;
    }
    float byWidth = screen.x / reference.x;
    float byHeight = screen.y / reference.y;
    // The ends are exact quotients: the game's own adaptation divides the same way.
    if (!(match > 0.0f)) return byWidth;
    if (match >= 1.0f) return byHeight;
    // With factors 0.5 and 2 and a match of 0.5, the logs are -1 and 1, their blend is 0 and the
    // result 1; a plain average would give 1.25.
    return std::exp2(lerp(std::log2(byWidth), std::log2(byHeight), match));
}

void Canvas::awake() {
    RectTransform::of(gameObject());
    // Placed at once, so that world positions under it are screen pixels from the start.
    placeOnScreen();
}

void Canvas::onEnable() {
    if (UI* ui = UI::of(engine())) ui->track(*this);
}

bool Canvas::isRootCanvas() const { return canvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = canvasAbove(c->gameObject())) c = up;
    return c;
}

bool Canvas::isLayer() const { return isRootCanvas() || overrideSorting; }

int Canvas::effectiveSortingOrder() const {
    // The climb needs no null check: a canvas with none above it is a root, and so a layer.
    const Canvas* c = this;
    while (!c->isLayer()) c = canvasAbove(c->gameObject());
    return c->sortingOrder;
}

float Canvas::currentScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    float f = root->scaleMode == ScaleMode::ScaleWithScreenSize
                  ? scaleFactorFor(Screen::size(), root->referenceResolution, root->matchWidthOrHeight)
                  : root->scaleFactor;
    if (!(f > 0.0f) || !std::isfinite(f)) {
        log::once("ui.canvas.factor", LogLevel::Warning, str("canvas: scale factor ", f, " is unusable; using 1"));
        return 1.0f;
    }
    return f;
}

Vec2 Canvas::canvasSize() const { return Screen::size() / currentScaleFactor(); }

void Canvas::placeOnScreen() {
    if (!isRootCanvas()) return;
    Transform& t = gameObject().transform();
    Vec2 screen = Screen::size();
    // On a 1280x2272 screen with a factor of 2, the centre is (640, 1136) and canvasSize is
    // 640x1136.
    t.setPosition(screen * 0.5f);
    t.setRotation(0.0f);
    t.setLocalScale(currentScaleFactor());
}

void Canvas::describeLayout(LayoutState& s) const {
    // The flags are widened to 32 bits because putAll packs its values as whole words.
    s.putAll(static_cast<uint32_t>(enabled()), static_cast<uint32_t>(overrideSorting), sortingOrder,
             static_cast<int>(scaleMode), scaleFactor, referenceResolution, matchWidthOrHeight);
}

}  // namespace eng::ui
