#include "tests/e2e/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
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

// The shared part of two rectangles, or nothing when they merely touch or lie apart. [x 400 y 450,
// 200 x 100] and [x 550 y 450, 200 x 100] share [x 550 y 450, 50 x 100].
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

// A zero scale on one axis is enough to leave nothing to see. The lossy scale takes in the
// parents, so an object inside a shrunk holder counts too.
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

// Narrower than pressOwner, which accepts any selectable: a slider can take a press away from a
// button, but is not itself compared for overlaps.
bool isButton(const eng::GameObject& o) {
    const auto* b = o.getComponent<eng::ui::Button>();
    const auto* t = o.getComponent<eng::ui::Toggle>();
    return (b && b->isActiveAndEnabled()) || (t && t->isActiveAndEnabled());
}

// The owner of the top-most graphic that takes a press at the point, as the UI would find it.
const eng::GameObject* pressedAt(const std::vector<Element>& elements, Vec2 p) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        eng::ui::Graphic* g = it->graphic;
        if (!g->raycastTarget || (it->clip && !it->clip->contains(p))) continue;
        if (g->hitTest(p)) return pressOwner(&g->gameObject());
    }
    return nullptr;
}

// Tries the centres of a 7 by 7 grid of cells and stops at the first one where the press ends at
// this button. On a button 200 wide the first column lies at 0.5 / 7 of the width, about 14 pixels
// in, so the edges themselves are not tried. A hit on a child's graphic counts as well, since
// pressOwner climbs from it to the button.
bool reachable(const std::vector<Element>& elements, const eng::GameObject& button, Rect r) {
    for (int i = 0; i < kSamplesPerSide; ++i)
        for (int j = 0; j < kSamplesPerSide; ++j) {
            const float fx = (static_cast<float>(i) + 0.5f) / kSamplesPerSide;
            const float fy = (static_cast<float>(j) + 0.5f) / kSamplesPerSide;
            if (pressedAt(elements, {r.x + r.width * fx, r.y + r.height * fy}) == &button) return true;
        }
    return false;
}

// A button as it lies on the screen, with the place of its (first) graphic in the drawing order.
struct Placed {
    const eng::GameObject* object;
    Rect rect;
    size_t order;
    std::optional<Rect> clip;  // the mask its graphic is drawn through, if any
};

// The buttons the pointer can reach.
std::vector<Placed> reachableButtons(const std::vector<Element>& elements) {
    std::vector<Placed> buttons;
    for (size_t i = 0; i < elements.size(); ++i) {
        const eng::GameObject& o = elements[i].graphic->gameObject();
        if (!isButton(o) || shrunkAway(o)) continue;
        if (std::any_of(buttons.begin(), buttons.end(), [&](const Placed& b) { return b.object == &o; })) continue;
        const Rect r = eng::ui::RectTransform::of(const_cast<eng::GameObject&>(o)).screenRect();
        if (r.width > 0.0f && r.height > 0.0f && reachable(elements, o, r)) buttons.push_back({&o, r, i, elements[i].clip});
    }
    return buttons;
}

void checkButtons(const std::vector<Placed>& buttons, float tolerance, std::vector<LayoutFinding>& out) {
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

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

// The text's glyphs: each run as the renderer draws it, at the pixel size it opens the font at,
// from the top-left corner of the run's box, less what a mask cuts off; runs of spaces draw
// nothing.
std::vector<Rect> glyphRuns(const eng::ui::Text& t, const eng::ui::TextMeasurer& m, const std::optional<Rect>& clip) {
    std::vector<eng::UiDrawItem> items;
    t.appendDrawItems(items, {&m, std::nullopt});
    std::vector<Rect> runs;
    for (const eng::UiDrawItem& item : items) {
        if (blank(item.text)) continue;
        const int px = eng::ui::drawnPixelSize(item.fontSize);
        float width = 0.0f;
        for (size_t at = 0, len = 1; at < item.text.size(); at += len)
            width += m.advance(eng::ui::decodeUtf8(item.text, at, len), px);
        Rect run{item.rect.x, item.rect.y, width, m.lineHeight(px)};
        // A turned run: its box as laid out, which the turn keeps about the same centre.
        if (std::fabs(item.rotation) > 0.01f) run = item.rect;
        const std::optional<Rect> seen = clip ? intersection(run, *clip) : run;
        if (seen) runs.push_back(*seen);
    }
    return runs;
}

Rect screenRect() { return {0.0f, 0.0f, eng::Screen::size().x, eng::Screen::size().y}; }

// A button that the screen's edge cuts: part of it (of what its mask shows) lies off the screen.
void checkButtonsOnScreen(const std::vector<Placed>& buttons, Rect screen, float tolerance,
                          std::vector<LayoutFinding>& out) {
    for (const Placed& b : buttons) {
        const std::optional<Rect> shown = b.clip ? intersection(b.rect, *b.clip) : b.rect;
        if (!shown || inside(*shown, screen, tolerance)) continue;
        LayoutFinding f{.kind = LayoutFinding::Kind::OffScreen, .path = app::uiPath(*b.object), .rect = *shown,
                        .otherRect = screen};
        f.message = "button " + f.path + " " + rectText(*shown) + " runs off the screen " + rectText(screen);
        out.push_back(std::move(f));
    }
}

// The nearest object above the text that shows a picture or a colour behind it.
const eng::GameObject* enclosingPanel(const eng::GameObject& o) {
    // The climb starts at the parent, so a picture on the text's own object is not taken for its
    // panel. An ancestor that is see-through, switched off or shrunk away is passed over and the
    // search goes on above it.
    for (const eng::GameObject* p = o.transform().parentObject(); p; p = p->transform().parentObject()) {
        const auto* img = p->getComponent<eng::ui::Image>();
        if (img && img->isActiveAndEnabled() && img->drawColor().a > 0.0f && !shrunkAway(*p)) return p;
    }
    return nullptr;
}

std::string quoted(const std::string& text) {
    // Cut by UTF-16 length rather than by bytes, so that the cut does not fall inside a UTF-8
    // sequence.
    std::string s = eng::ui::utf16Length(text) > 40 ? std::string(eng::ui::utf16Prefix(text, 40)) + "..." : text;
    // Line breaks become blanks to keep the finding's message on one line.
    std::replace(s.begin(), s.end(), '\n', ' ');
    return "\"" + s + "\"";
}

// A text that draws something: its glyphs' runs on the screen and their extent.
struct DrawnText {
    const eng::ui::Text* text;
    std::vector<Rect> runs;
    Rect drawn;
    size_t order;
    bool cutByTheEdge;  // part of a run lies off the screen
};

std::vector<DrawnText> drawnTexts(const std::vector<Element>& elements, const eng::ui::TextMeasurer& m,
                                  float tolerance) {
    std::vector<DrawnText> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto* t = dynamic_cast<const eng::ui::Text*>(elements[i].graphic);
        if (!t || t->text.empty() || !(t->drawColor().a > 0.0f) || shrunkAway(t->gameObject())) continue;
        // What lies off the screen is not seen: a label sliding in from beyond the edge spills
        // nothing, but one that the edge cuts is reported.
        std::vector<Rect> runs;
        bool cut = false;
        for (const Rect& run : glyphRuns(*t, m, elements[i].clip))
            if (const std::optional<Rect> seen = intersection(run, screenRect())) {
                cut = cut || !inside(run, screenRect(), tolerance);
                runs.push_back(*seen);
            }
        if (runs.empty()) continue;
        const Rect drawn = std::accumulate(runs.begin() + 1, runs.end(), runs.front(), unite);
        out.push_back({t, std::move(runs), drawn, i, cut});
    }
    return out;
}

std::string textName(const eng::ui::Text& t) { return app::uiPath(t.gameObject()) + " " + quoted(t.text); }

void checkTexts(const std::vector<DrawnText>& texts, float tolerance, std::vector<LayoutFinding>& out) {
    for (const DrawnText& d : texts) {
        eng::GameObject& o = d.text->gameObject();
        const std::string path = app::uiPath(o);
        const Rect own = eng::ui::RectTransform::of(o).screenRect();
        auto report = [&](LayoutFinding::Kind kind, const std::string& what, const std::string& otherPath, Rect other) {
            LayoutFinding f{.kind = kind, .path = path, .rect = d.drawn, .otherPath = otherPath, .otherRect = other};
            f.message = "text " + textName(*d.text) + " drawn at " + rectText(d.drawn) + " spills out of " + what +
                        " " + rectText(other);
            out.push_back(std::move(f));
        };
        if (!inside(d.drawn, own, tolerance)) report(LayoutFinding::Kind::TextOutOfRect, "its rectangle", path, own);
        if (d.cutByTheEdge) report(LayoutFinding::Kind::OffScreen, "the screen", "", screenRect());
        if (const eng::GameObject* panel = enclosingPanel(o)) {
            const Rect pr = eng::ui::RectTransform::of(const_cast<eng::GameObject&>(*panel)).screenRect();
            const std::string panelPath = app::uiPath(*panel);
            if (!inside(d.drawn, pr, tolerance))
                report(LayoutFinding::Kind::TextOutOfPanel, "its panel " + panelPath, panelPath, pr);
        }
    }
}

bool isAncestorOrSelf(const eng::GameObject* above, const eng::GameObject* o) {
    for (; o; o = o->transform().parentObject())
        if (o == above) return true;
    return false;
}

// Whether a picture drawn between two places of the drawing order hides all of `where` from the
// lower one (a panel's shade over the HUD, a panel over the screen behind it): then the two are
// not seen one over the other. The lower one's own pictures do not hide it.
bool hiddenBetween(const std::vector<Element>& elements, size_t lower, size_t upper, Rect where,
                   const eng::GameObject& lowerObject) {
    for (size_t k = lower + 1; k < upper; ++k) {
        const eng::ui::Graphic* g = elements[k].graphic;
        if (dynamic_cast<const eng::ui::Text*>(g) || isAncestorOrSelf(&g->gameObject(), &lowerObject)) continue;
        const bool covers = g->raycastTarget ? g->drawColor().a > 0.0f : g->drawColor().a >= 0.5f;
        if (!covers || shrunkAway(g->gameObject())) continue;
        Rect r = eng::ui::RectTransform::of(const_cast<eng::GameObject&>(g->gameObject())).screenRect();
        if (elements[k].clip) r = intersection(r, *elements[k].clip).value_or(Rect{});
        if (inside(where, r, 0.0f)) return true;
    }
    return false;
}

// Where two rectangles share more than the tolerance both ways.
std::optional<Rect> overlapOf(Rect a, Rect b, float tolerance) {
    const std::optional<Rect> both = intersection(a, b);
    if (!both || both->width <= tolerance || both->height <= tolerance) return std::nullopt;
    return both;
}

// A run's box is the font's whole line, with room above and below the glyphs: lines that touch
// share a little of it without any glyph meeting another. Only a quarter of the line counts.
constexpr float kLineRoom = 0.25f;

// Where a text's glyphs meet a rectangle, or null.
std::optional<Rect> overlapOf(const DrawnText& t, Rect r, float tolerance) {
    for (const Rect& run : t.runs) {
        const std::optional<Rect> both = overlapOf(run, r, tolerance);
        if (both && both->height > run.height * kLineRoom) return both;
    }
    return std::nullopt;
}

// Where two texts' glyphs meet, or null.
std::optional<Rect> overlapOf(const DrawnText& a, const DrawnText& b, float tolerance) {
    for (const Rect& run : a.runs) {
        const std::optional<Rect> both = overlapOf(b, run, tolerance);
        if (both && both->height > run.height * kLineRoom) return both;
    }
    return std::nullopt;
}

// Whether the button is the text's own: the text lies in it or it in the text, or the text's box
// lies within the button's rectangle (a caption laid over it from another branch of the tree).
bool ownButton(const Placed& button, const eng::GameObject& text, float tolerance) {
    if (isAncestorOrSelf(button.object, &text) || isAncestorOrSelf(&text, button.object)) return true;
    return inside(eng::ui::RectTransform::of(const_cast<eng::GameObject&>(text)).screenRect(), button.rect, tolerance);
}

// A text drawn over another text, or over (or under) a button that is not its own.
void checkTextOverlaps(const std::vector<Element>& elements, const std::vector<DrawnText>& texts,
                       const std::vector<Placed>& buttons, float tolerance, std::vector<LayoutFinding>& out) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& a = texts[i];
        const eng::GameObject& ao = a.text->gameObject();
        for (size_t k = i + 1; k < texts.size(); ++k) {
            const DrawnText& b = texts[k];
            const std::optional<Rect> both = overlapOf(a, b, tolerance);
            if (!both || hiddenBetween(elements, a.order, b.order, *both, ao)) continue;
            LayoutFinding f{.kind = LayoutFinding::Kind::TextOverText, .path = app::uiPath(ao), .rect = a.drawn,
                            .otherPath = app::uiPath(b.text->gameObject()), .otherRect = b.drawn};
            f.message = "texts overlap: " + textName(*a.text) + " " + rectText(a.drawn) + " and " +
                        textName(*b.text) + " " + rectText(b.drawn);
            out.push_back(std::move(f));
        }
        for (const Placed& button : buttons) {
            if (ownButton(button, ao, tolerance)) continue;
            const std::optional<Rect> both = overlapOf(a, button.rect, tolerance);
            if (!both) continue;
            const bool textFirst = a.order < button.order;
            const eng::GameObject& lowerObject = textFirst ? ao : *button.object;
            if (hiddenBetween(elements, std::min(a.order, button.order), std::max(a.order, button.order), *both,
                              lowerObject))
                continue;
            LayoutFinding f{.kind = LayoutFinding::Kind::TextOverButton, .path = app::uiPath(ao), .rect = a.drawn,
                            .otherPath = app::uiPath(*button.object), .otherRect = button.rect};
            f.message = "text " + textName(*a.text) + " drawn at " + rectText(a.drawn) + " lies " +
                        (textFirst ? "under" : "over") + " the button " + f.otherPath + " " + rectText(button.rect);
            out.push_back(std::move(f));
        }
    }
}

}  // namespace

std::vector<LayoutFinding> checkLayout(eng::Engine& engine, const LayoutCheckOptions& options) {
    std::vector<LayoutFinding> out;
    eng::ui::UI* ui = eng::ui::UI::of(engine);
    if (!ui) return out;
    const std::vector<Element> elements = ui->elementsInDrawOrder();
    const std::vector<Placed> buttons = reachableButtons(elements);
    if (options.buttons) {
        checkButtons(buttons, options.tolerance, out);
        checkButtonsOnScreen(buttons, screenRect(), options.tolerance, out);
    }
    if (!options.texts) return out;
    const std::vector<DrawnText> texts = drawnTexts(elements, ui->measurer(), options.tolerance);
    checkTexts(texts, options.tolerance, out);
    checkTextOverlaps(elements, texts, buttons, options.tolerance, out);
    return out;
}

std::string describe(const std::vector<LayoutFinding>& findings) {
    std::ostringstream s;
    for (const LayoutFinding& f : findings) s << f.message << '\n';
    return s.str();
}

void expectNoFindings(eng::Engine& engine, const std::string& moment, const std::shared_ptr<eng::FontLibrary>& fonts) {
    const std::vector<LayoutFinding> findings = checkLayout(engine);
    // An expectation rather than an assertion, so that a failing moment still goes on to be drawn
    // below.
    EXPECT_TRUE(findings.empty()) << describe(findings);
    // Without the variable the function ends here and no frame is built. The moment becomes part
    // of a file name, so it has to be fit for one.
    const char* dir = std::getenv("BRAK_LAYOUT_SHOTS");
    if (!dir) return;
    eng::FrameDesc frame = engine.module<eng::Renderer>()->buildFrame(engine);
    std::string error;
    EXPECT_TRUE(eng::writeScreenshot(frame, std::string(dir) + "/" + moment + ".png", fonts, error)) << error;
}

}  // namespace e2e
