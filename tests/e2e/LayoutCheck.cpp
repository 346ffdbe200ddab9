#include "tests/e2e/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/UiPaths.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"

namespace e2e {

namespace {

using eng::Rect;
using eng::Vec2;
using Element = eng::ui::UI::Element;

// Samples across a button's rectangle when looking for a place the pointer reaches it.
constexpr int kSamplesPerSide = 7;

std::string rectText(Rect r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[x %.0f y %.0f, %.0f x %.0f]", r.x, r.y, r.width, r.height);
    return buf;
}

std::optional<Rect> intersection(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect unite(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether inner lies inside outer, allowing `slack` pixels on every side.
bool inside(Rect inner, Rect outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool shrunkAway(const eng::GameObject& o) {
    const Vec2 s = o.transform().lossyScale();
    return s.x == 0.0f || s.y == 0.0f;
}

// The object that a press on this one goes to: the first from it upwards that works as a
// selectable (a button, a toggle, a slider...), or null when none does.
const eng::GameObject* pressOwner(const eng::GameObject* o) {
    for (; o; o = o->transform().parentObject())
        for (const eng::ui::Selectable* s : o->getComponents<eng::ui::Selectable>())
            if (s->isActiveAndEnabled()) return o;
    return nullptr;
}

bool isButton(const eng::GameObject& o) {
    const auto* b = o.getComponent<eng::ui::Button>();
    const auto* t = o.getComponent<eng::ui::Toggle>();
    return (b && b->isActiveAndEnabled()) || (t && t->isActiveAndEnabled());
}

// The owner of the top-most graphic that takes a press at the point, as the UI would find it.
const eng::GameObject* pressedAt(const std::vector<Element>& elements, Vec2 p) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const eng::ui::Graphic* g = it->graphic;
        if (!g->raycastTarget || (it->clip && !it->clip->contains(p))) continue;
        if (g->hitTest(p)) return pressOwner(&g->gameObject());
    }
    return nullptr;
}

bool reachable(const std::vector<Element>& elements, const eng::GameObject& button, Rect r) {
    for (int i = 0; i < kSamplesPerSide; ++i)
        for (int j = 0; j < kSamplesPerSide; ++j) {
            const float fx = (static_cast<float>(i) + 0.5f) / kSamplesPerSide;
            const float fy = (static_cast<float>(j) + 0.5f) / kSamplesPerSide;
            if (pressedAt(elements, {r.x + r.width * fx, r.y + r.height * fy}) == &button) return true;
        }
    return false;
}

struct Placed {
    const eng::GameObject* object;
    Rect rect;
};

void checkButtons(const std::vector<Element>& elements, float tolerance, std::vector<LayoutFinding>& out) {
    std::vector<Placed> buttons;
    for (const Element& e : elements) {
        const eng::GameObject& o = e.graphic->gameObject();
        if (!isButton(o) || shrunkAway(o)) continue;
        if (std::any_of(buttons.begin(), buttons.end(), [&](const Placed& b) { return b.object == &o; })) continue;
        const Rect r = eng::ui::RectTransform::of(const_cast<eng::GameObject&>(o)).screenRect();
        if (r.width > 0.0f && r.height > 0.0f && reachable(elements, o, r)) buttons.push_back({&o, r});
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t k = i + 1; k < buttons.size(); ++k) {
            const Placed& a = buttons[i];
            const Placed& b = buttons[k];
            const std::optional<Rect> both = intersection(a.rect, b.rect);
            if (!both || both->width <= tolerance || both->height <= tolerance) continue;
            if (inside(a.rect, b.rect, tolerance) || inside(b.rect, a.rect, tolerance)) continue;
            LayoutFinding f{.kind = LayoutFinding::Kind::ButtonsOverlap,
                            .path = app::uiPath(*a.object),
                            .rect = a.rect,
                            .otherPath = app::uiPath(*b.object),
                            .otherRect = b.rect};
            f.message = "buttons overlap: " + f.path + " " + rectText(f.rect) + " and " + f.otherPath + " " +
                        rectText(f.otherRect);
            out.push_back(std::move(f));
        }
}

// The text's glyphs on the screen: each run as the renderer draws it, at the pixel size it opens
// the font at, from the top-left corner of the run's box. Null when nothing is drawn.
std::optional<Rect> drawnExtent(const eng::ui::Text& t, const eng::ui::TextMeasurer& m,
                                const std::optional<Rect>& clip) {
    std::vector<eng::UiDrawItem> items;
    t.appendDrawItems(items, {&m, std::nullopt});
    std::optional<Rect> extent;
    for (const eng::UiDrawItem& item : items) {
        const int px = eng::ui::drawnPixelSize(item.fontSize);
        float width = 0.0f;
        for (size_t at = 0, len = 1; at < item.text.size(); at += len)
            width += m.advance(eng::ui::decodeUtf8(item.text, at, len), px);
        Rect run{item.rect.x, item.rect.y, width, m.lineHeight(px)};
        // A turned run: its box as laid out, which the turn keeps about the same centre.
        if (std::fabs(item.rotation) > 0.01f) run = item.rect;
        extent = extent ? unite(*extent, run) : run;
    }
    if (extent && clip) extent = intersection(*extent, *clip);
    // What lies off the screen is not seen: a label sliding in from beyond the edge spills nothing.
    if (extent) extent = intersection(*extent, {0.0f, 0.0f, eng::Screen::size().x, eng::Screen::size().y});
    return extent;
}

// The nearest object above the text that shows a picture or a colour behind it.
const eng::GameObject* enclosingPanel(const eng::GameObject& o) {
    for (const eng::GameObject* p = o.transform().parentObject(); p; p = p->transform().parentObject()) {
        const auto* img = p->getComponent<eng::ui::Image>();
        if (img && img->isActiveAndEnabled() && img->drawColor().a > 0.0f && !shrunkAway(*p)) return p;
    }
    return nullptr;
}

std::string quoted(const std::string& text) {
    std::string s = eng::ui::utf16Length(text) > 40 ? std::string(eng::ui::utf16Prefix(text, 40)) + "..." : text;
    std::replace(s.begin(), s.end(), '\n', ' ');
    return "\"" + s + "\"";
}

void checkTexts(const std::vector<Element>& elements, const eng::ui::TextMeasurer& m, float tolerance,
                std::vector<LayoutFinding>& out) {
    for (const Element& e : elements) {
        const auto* t = dynamic_cast<const eng::ui::Text*>(e.graphic);
        if (!t || t->text.empty() || !(t->drawColor().a > 0.0f) || shrunkAway(t->gameObject())) continue;
        const std::optional<Rect> drawn = drawnExtent(*t, m, e.clip);
        if (!drawn) continue;
        eng::GameObject& o = t->gameObject();
        const std::string path = app::uiPath(o);
        const Rect own = eng::ui::RectTransform::of(o).screenRect();
        auto report = [&](LayoutFinding::Kind kind, const std::string& what, const std::string& otherPath, Rect other) {
            LayoutFinding f{.kind = kind, .path = path, .rect = *drawn, .otherPath = otherPath, .otherRect = other};
            f.message = "text " + path + " " + quoted(t->text) + " drawn at " + rectText(*drawn) + " spills out of " +
                        what + " " + rectText(other);
            out.push_back(std::move(f));
        };
        if (!inside(*drawn, own, tolerance)) report(LayoutFinding::Kind::TextOutOfRect, "its rectangle", path, own);
        if (const eng::GameObject* panel = enclosingPanel(o)) {
            const Rect pr = eng::ui::RectTransform::of(const_cast<eng::GameObject&>(*panel)).screenRect();
            const std::string panelPath = app::uiPath(*panel);
            if (!inside(*drawn, pr, tolerance))
                report(LayoutFinding::Kind::TextOutOfPanel, "its panel " + panelPath, panelPath, pr);
        }
    }
}

}  // namespace

std::vector<LayoutFinding> checkLayout(eng::Engine& engine, const LayoutCheckOptions& options) {
    std::vector<LayoutFinding> out;
    eng::ui::UI* ui = eng::ui::UI::of(engine);
    if (!ui) return out;
    const std::vector<Element> elements = ui->elementsInDrawOrder();
    if (options.buttons) checkButtons(elements, options.tolerance, out);
    if (options.texts) checkTexts(elements, ui->measurer(), options.tolerance, out);
    return out;
}

std::string describe(const std::vector<LayoutFinding>& findings) {
    std::ostringstream s;
    for (const LayoutFinding& f : findings) s << f.message << '\n';
    return s.str();
}

void expectNoFindings(eng::Engine& engine, const std::string& moment, const std::shared_ptr<eng::FontLibrary>& fonts) {
    const std::vector<LayoutFinding> findings = checkLayout(engine);
    EXPECT_TRUE(findings.empty()) << describe(findings);
    const char* dir = std::getenv("BRAK_LAYOUT_SHOTS");
    if (!dir) return;
    eng::FrameDesc frame = engine.module<eng::Renderer>()->buildFrame(engine);
    std::string error;
    EXPECT_TRUE(eng::writeScreenshot(frame, std::string(dir) + "/" + moment + ".png", fonts, error)) << error;
}

}  // namespace e2e
