/*
 * Lays out the canvases of an engine, hands their graphics to the renderer and turns pointer input
 * into handler calls. Drawing and raycast() both use the list from elementsInDrawOrder(), so a
 * press finds what is drawn on top. Layout is cut into parts, each described before and after it
 * is laid out; a part whose description has settled is skipped until it differs. Pointer events go
 * through dispatch() to press(), move() and release(), which share press_ from one call to the
 * next. Handlers may destroy objects, so targets are kept as handles and looked up again before
 * each call.
 */
#include "engine/ui/UI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayerWalk.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng::ui {

namespace {

std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    // Rectangles that do not meet give one of zero size, never an empty optional, as that would
    // mean no clipping at all. Spans 0..10 and 20..30 give x 20 and a width of max(0, 10 - 20) =
    // 0.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The layer walk with the clip of the masks above each object: fn(obj, clip) sees each object
// once, before the object's own mask is measured (the pass may just have moved it).
template <class Fn>
struct ClipVisitor {
    Fn& fn;
    // A stack whose last entry is the clip for the object being entered. The first entry, no clip,
    // is there for the top object. enter() pushes one entry even when the object has no mask, so
    // that leave() can pop one without asking.
    std::vector<std::optional<Rect>> clips{std::nullopt};
    void enter(GameObject& o) {
        fn(o, clips.back());
        std::optional<Rect> clip = clips.back();
        if (auto* m = o.getComponent<RectMask>(); m && m->enabled())
            clip = intersect(clip, RectTransform::of(o).screenRect());
        clips.push_back(clip);
    }
    void child(GameObject&, bool) {}
    void leave(GameObject&) { clips.pop_back(); }
    bool stop() const { return false; }
};

template <class Fn>
void walk(GameObject& o, const GameObject& layer, Fn& fn) {
    ClipVisitor<Fn> v{fn};
    walkLayer(o, layer, v);
}

// Finds the handlers by a cast from each active component to the interface. The pointers are raw:
// they are good only until some handler runs, which is why send() turns them into handles.
template <class H>
std::vector<H*> handlersOn(GameObject& o) {
    std::vector<H*> out;
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    return out;
}

// The object that takes an event: the first from `o` up through its parents with a handler.
template <class H>
GameObject* handlerTarget(GameObject* o) {
    for (; o; o = o->transform().parentObject())
        if (o->activeInHierarchy() && !handlersOn<H>(*o).empty()) return o;
    return nullptr;
}

template <class H, class Call>
void send(ObjRef target, Call call) {
    // The handlers are gathered before the first call and checked again before their own, so one
    // that destroys or disables a neighbour keeps the neighbour from being called, and changes to
    // the component list do not disturb the loop.
    GameObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    std::vector<Ref<Component>> comps;
    for (H* h : handlersOn<H>(*o)) comps.emplace_back(dynamic_cast<Component*>(h));
    for (const Ref<Component>& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

}  // namespace

// There is a measurer from the start and setMeasurer() refuses null, so the rest of the code uses
// measurer_ without a check.
UI::UI() : measurer_(std::make_unique<FixedAdvanceMeasurer>()) {}

// The pass handed to the renderer keeps its own copy of alive_ and reads the flag before it
// touches this object, so a call that comes after the UI is gone does nothing.
UI::~UI() { *alive_ = false; }

UI* UI::of(Engine& engine) { return engine.module<UI>(); }

UI* UI::current() {
    Engine* e = Engine::currentPtr();
    return e ? of(*e) : nullptr;
}

void UI::setMeasurer(std::unique_ptr<TextMeasurer> m) {
    if (!m) {
        log::warn("ui: a null text measurer was set; keeping the one in use");
        return;
    }
    // No kept layout has to be dropped here. The new measurer has a revision of its own, which
    // matchParts() and the layout cache of each text compare.
    measurer_ = std::move(m);
}

void UI::attached(Engine& engine) {
    engine_ = &engine;
    // Canvases made before the module was added.
    for (GameObject* o : engine.liveObjects())
        for (Canvas* c : o->getComponents<Canvas>()) track(*c);
    connectRenderer();
}

// Tracking a canvas twice does no harm, as the list is searched first. It holds handles, and
// layers() removes those whose canvas is gone.
void UI::track(Canvas& c) {
    if (c.gameObject().isPrototype()) return;
    Ref<Canvas> r(&c);
    if (std::find(canvases_.begin(), canvases_.end(), r) == canvases_.end()) canvases_.push_back(r);
}

void UI::connectRenderer() {
    // Called again on every uiEvents(), so a Renderer module added after this one is still found;
    // a non-zero uiPass_ keeps the pass from being added twice.
    if (uiPass_ != 0 || !engine_) return;
    Renderer* r = engine_->module<Renderer>();
    if (!r) return;
    uiPass_ = r->addUiPass([this, alive = alive_](std::vector<UiDrawItem>& items, Vec2) {
        if (*alive) collectDrawItems(items);
    });
}

std::vector<Canvas*> UI::layers() {
    // Dead handles go first, because the loop below follows each one without a check.
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_) {
        GameObject& o = r->gameObject();
        // When an object has several canvases, only its first counts, so an object is not walked
        // as two layers.
        if (o.activeInHierarchy() && isOwnLayer(o) && o.getComponent<Canvas>() == r.get()) out.push_back(r.get());
    }
    // Back to front: a lower sorting order is drawn first, and among equals the lower serial, so
    // the order does not depend on when a canvas was tracked.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int oa = a->effectiveSortingOrder(), ob = b->effectiveSortingOrder();
        if (oa != ob) return oa < ob;
        return a->gameObject().serial() < b->gameObject().serial();
    });
    return out;
}

// Places the rectangles in one walk and updates the controls after it, when all the rectangles
// they measure are in place. With `everything` set the part tables are not read and need not match
// ls; without it, matchParts() must have run on the same ls.
void UI::layOut(const std::vector<Canvas*>& ls, bool everything) {
    std::vector<ScrollRect*> scrolls;
    std::vector<Slider*> sliders;
    std::vector<Scrollbar*> bars;
    auto visit = [&](GameObject& o, const std::optional<Rect>&) {
        RectTransform* rt = o.getComponent<RectTransform>();
        if (!rt) return;
        for (Text* t : o.getComponents<Text>())
            if (t->fitHeight && t->isActiveAndEnabled()) {
                RectTransform* p = rt->parentRect();
                float stretched = p ? p->size().y * (rt->anchorMax.y - rt->anchorMin.y) : 0.0f;
                // The share of the height that comes from the anchors is taken off, as sizeDelta
                // is added to it. A text 80 high with anchors 0 and 0.5 in a parent of 100 has 50
                // from them and needs 30 more.
                rt->sizeDelta.y = t->preferredHeight(*measurer_) - stretched;
            }
        rt->applyLayout();
        for (ScrollRect* s : o.getComponents<ScrollRect>())
            if (s->isActiveAndEnabled()) scrolls.push_back(s);
        for (Slider* s : o.getComponents<Slider>()) sliders.push_back(s);
        for (Scrollbar* b : o.getComponents<Scrollbar>()) bars.push_back(b);
    };
    // Compares the serial as well as the address, since a new object can be given the address of a
    // destroyed one.
    auto branchDue = [this](const GameObject& canvas, const GameObject& child) {
        for (const Part& p : parts_)
            if (p.canvas == &canvas && p.top == &child && p.serial == child.serial()) return p.due;
        return true;  // not seen when the parts were found: laid out to be safe
    };
    for (size_t i = 0; i < ls.size(); ++i) {
        GameObject& layer = ls[i]->gameObject();
        // For a root canvas this is the part of its own object. When that is due, layout() has
        // marked the other parts of the canvas too, so the whole layer is walked.
        if (everything || parts_[partOfLayer_[i]].due) {
            walk(layer, layer, visit);
        } else if (layerIsRoot_[i]) {
            // The canvas's own object is settled: its children that are due, in the walk's order.
            std::vector<GameObject*> children = layer.transform().children();
            for (GameObject* ch : children)
                if (branchDue(layer, *ch)) walk(*ch, layer, visit);
        }
    }
    // Scroll views first: they move content and set their bars, which then place their handles.
    for (ScrollRect* s : scrolls) s->sync();
    for (Slider* s : sliders) s->updateVisuals();
    for (Scrollbar* b : bars) b->updateVisuals();
}

// Cuts each root canvas into a part for its own object and one for each child, so a canvas with
// three children has four. A root with a RectMask is a single whole part. Layers nested in a root
// get no part of their own: partOfLayer_ sends them to the one that holds them.
void UI::matchParts(const std::vector<Canvas*>& ls) {
    // What the parts are cut from: the screen, the measurer, the layers and the children of each
    // root canvas. While it stays, so do the parts and what they last found.
    keyScratch_.startWriting(nullptr);
    keyScratch_.put(Screen::size());
    keyScratch_.put(measurer_->revision());  // a new measurer has a new one
    for (Canvas* c : ls) {
        const GameObject& o = c->gameObject();
        keyScratch_.put(static_cast<const void*>(c));
        keyScratch_.put(static_cast<const void*>(&o));
        keyScratch_.put(o.serial());
        keyScratch_.put(static_cast<const void*>(&c->rootCanvas()->gameObject()));
        const std::vector<GameObject*>& children = o.transform().children();
        // The count marks where the children of one layer end and the next layer begins.
        keyScratch_.put(static_cast<uint32_t>(children.size()));
        for (const GameObject* ch : children) {
            keyScratch_.put(static_cast<const void*>(ch));
            keyScratch_.put(ch->serial());
        }
    }
    if (keyScratch_ == layersKey_) return;
    // The swap keeps the new key and leaves the old one's storage as scratch for the next call.
    layersKey_.swap(keyScratch_);
    parts_.clear();
    partOfLayer_.assign(ls.size(), 0);
    layerIsRoot_.assign(ls.size(), false);
    std::vector<const GameObject*> roots(ls.size());
    for (size_t i = 0; i < ls.size(); ++i) {
        const GameObject& o = ls[i]->gameObject();
        roots[i] = &ls[i]->rootCanvas()->gameObject();
        if (roots[i] != &o) continue;
        layerIsRoot_[i] = true;
        // Taken before the push, so it names the canvas's own part; those of its children follow
        // it.
        partOfLayer_[i] = parts_.size();
        // A clipping canvas's mask is measured on the way to every child: it is not split.
        const bool whole = o.getComponent<RectMask>() != nullptr;
        parts_.push_back(Part{.canvas = &o, .serial = o.serial(), .whole = whole});
        if (!whole)
            for (const GameObject* ch : o.transform().children())
                parts_.push_back(Part{.canvas = &o, .top = ch, .serial = ch->serial()});
    }
    // A layer inside a root canvas goes with the child of the canvas that holds it.
    for (size_t i = 0; i < ls.size(); ++i) {
        if (layerIsRoot_[i]) continue;
        const GameObject* root = roots[i];
        // Climbs to the direct child of the root. For a canvas nested as root, panel, box, canvas,
        // it stops at the panel, and the nested canvas is laid out whenever the panel's part is
        // due.
        const GameObject* top = &ls[i]->gameObject();
        while (top && top->transform().parentObject() != root) top = top->transform().parentObject();
        size_t k = 0;
        while (k < parts_.size() && !(parts_[k].canvas == root && (parts_[k].top == top || parts_[k].whole))) ++k;
        // When nothing matches, a whole part is added, and k is already its index. Each layer thus
        // has a valid entry in partOfLayer_.
        if (k == parts_.size()) parts_.push_back(Part{.canvas = root, .serial = root->serial(), .whole = true});
        partOfLayer_[i] = k;
    }
}

void UI::describePart(LayoutState& s, size_t part, const std::vector<Canvas*>& ls) const {
    // Alive: the layers and children of this call name them.
    const Part& p = parts_[part];
    // The canvas's own object is described alone. Its children have parts of their own, so a
    // change in one of them does not make this part due, which would take the entire canvas with
    // it.
    if (!p.whole && !p.top) {
        describeCanvasObject(s, *p.canvas);
        return;
    }
    if (p.top) describeBranch(s, *p.top, *p.canvas);
    // Once a check has found a difference the part is due whatever follows, so the remaining
    // layers are not described.
    for (size_t i = 0; i < ls.size() && !s.differs(); ++i)
        if (partOfLayer_[i] == part && (p.whole || !layerIsRoot_[i])) describeLayer(s, ls[i]->gameObject(), *p.canvas);
}

void UI::describeAfresh(LayoutState& s, size_t part, const std::vector<Canvas*>& ls) const {
    const Part& p = parts_[part];
    s.startWriting(p.top ? p.top : p.canvas);
    describePart(s, part, ls);
}

// Finds the parts whose description has changed, lays them out and describes them again. A part
// settles only if the pass left everything it reads as it was. One whose pass changed something,
// such as the height of a fitted text, is laid out once more by the next call and settles when
// that changes nothing.
void UI::layout() {
    const std::vector<Canvas*> ls = layers();
    // A listener that the pass calls (a bar's new value) may read the layout: it gets a whole
    // pass, and no part counts as settled on what the outer pass finds afterwards.
    if (inLayout_) {
        reentered_ = true;
        layOut(ls, true);
        return;
    }
    if (!settleLayout) {
        // Forgetting the parts and the key makes matchParts() start anew once settling is turned
        // on again, rather than trust descriptions from before.
        parts_.clear();
        layersKey_ = LayoutState{};
        layOut(ls, true);
        return;
    }
    matchParts(ls);
    // Marks a part once and records its state, which must happen before layOut() changes anything.
    // A part already marked keeps its first record.
    auto markDue = [&](size_t k) {
        if (parts_[k].due) return;
        parts_[k].due = true;
        describeAfresh(parts_[k].before, k, ls);
    };
    bool any = false;
    for (size_t k = 0; k < parts_.size(); ++k) {
        Part& p = parts_[k];
        p.due = false;
        if (p.settled) {
            // Here `before` only serves as scratch for the comparison with the last state;
            // markDue() writes it in full if the part turns out to be due.
            p.before.startChecking(p.state);
            describePart(p.before, k, ls);
            p.settled = p.before.sameAsWritten();
        }
        if (!p.settled) markDue(k);
        any = any || p.due;
    }
    if (!any) return;
    bool tangled = false;
    for (size_t k = 0; k < parts_.size(); ++k) {
        const Part& p = parts_[k];
        tangled = tangled || (p.due && !p.before.selfContained());
        // The canvas's own object is the ground of all its parts.
        if (p.due && !p.top)
            for (size_t j = 0; j < parts_.size(); ++j)
                if (parts_[j].canvas == p.canvas) markDue(j);
    }
    // A part that reaches into another is laid out with all the rest, as one.
    if (tangled)
        for (size_t k = 0; k < parts_.size(); ++k) markDue(k);
    // The flags enclose only layOut(), the step in which listeners can call back into layout().
    inLayout_ = true;
    reentered_ = false;
    layOut(ls, false);
    inLayout_ = false;
    for (size_t k = 0; k < parts_.size(); ++k) {
        Part& p = parts_[k];
        if (!p.due) continue;
        ++partsLaidOut_;
        describeAfresh(p.state, k, ls);
        // After a nested pass no part settles, even if its description is unchanged, so the parts
        // that were due are laid out again by the next call.
        p.settled = !reentered_ && p.state == p.before;
    }
}

std::vector<UI::Element> UI::elementsInDrawOrder() {
    // The layout comes first, so clips and graphics are read from rectangles that are up to date.
    // The layers are fetched again below, because a listener called by the pass may have changed
    // them.
    layout();
    std::vector<Element> out;
    auto visit = [&](GameObject& o, const std::optional<Rect>& clip) {
        for (Selectable* s : o.getComponents<Selectable>()) s->applyTint();
        for (Graphic* g : o.getComponents<Graphic>())
            if (g->isActiveAndEnabled()) out.push_back({g, clip});
    };
    for (Canvas* c : layers()) walk(c->gameObject(), c->gameObject(), visit);
    return out;
}

Graphic* UI::raycast(Vec2 screenPoint) {
    std::vector<Element> els = elementsInDrawOrder();
    // Runs from the last drawn to the first, so the topmost graphic wins. One that is not a
    // raycast target, or whose clip leaves the point out, lets the search go on to what lies
    // behind it.
    for (auto it = els.rbegin(); it != els.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        if (it->clip && !it->clip->contains(screenPoint)) continue;
        if (it->graphic->hitTest(screenPoint)) return it->graphic;
    }
    return nullptr;
}

// Collecting runs a layout of its own, so what game code changed after uiEvents() is still placed
// properly in this frame.
void UI::collectDrawItems(std::vector<UiDrawItem>& out) {
    DrawContext ctx{measurer_.get(), std::nullopt};
    for (const Element& e : elementsInDrawOrder()) {
        ctx.clip = e.clip;
        e.graphic->appendDrawItems(out, ctx);
    }
}

void UI::uiEvents(Engine& engine) {
    connectRenderer();
    layout();
    Input* input = engine.module<Input>();
    if (!input) {
        log::once("ui.noinput", LogLevel::Warning, "ui: the engine has no Input module; UI events are off");
        return;
    }
    dispatch(input->pointer());
}

// A press and a release in the same state are handled in that order, so a quick tap still clicks.
// No move is sent for the press itself, and scrolling works with or without an open press.
void UI::dispatch(const PointerState& p) {
    if (p.pressed) {
        press(p.position);
    } else if (press_.active) {
        move(p.position);
    }
    if (p.released && press_.active) release(p.position);
    if (p.scroll.x != 0.0f || p.scroll.y != 0.0f) scroll(p.position, p.scroll);
}

void UI::scroll(Vec2 at, Vec2 notches) {
    Graphic* g = raycast(at);
    // The handler is searched upwards from the graphic that was hit, so turning the wheel over a
    // label inside a scroll view reaches the view.
    GameObject* target = handlerTarget<ScrollHandler>(g ? &g->gameObject() : nullptr);
    if (!target) return;
    PointerEventData e;
    e.position = at;
    e.scrollDelta = notches;
    send<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(e); });
}

PointerEventData UI::eventData(Vec2 at) const {
    PointerEventData e;
    e.position = at;
    e.pressPosition = press_.pressPosition;
    // The movement since the last event, so this must be called before lastPosition is updated:
    // from (10, 10) to (14, 10) it is (4, 0).
    e.delta = at - press_.lastPosition;
    e.pressed = press_.pressTarget;
    e.dragging = press_.dragging;
    return e;
}

void UI::press(Vec2 at) {
    // A press while one is still open (its release was never seen) ends the old one quietly.
    if (press_.active) {
        // Built at the last known position, so the delta is zero and the old target does not see a
        // jump to the new press.
        PointerEventData e = eventData(press_.lastPosition);
        send<PointerUpHandler>(press_.pressTarget, [&](PointerUpHandler& h) { h.onPointerUp(e); });
        if (press_.dragging) send<EndDragHandler>(press_.dragTarget, [&](EndDragHandler& h) { h.onEndDrag(e); });
    }
    Graphic* g = raycast(at);
    GameObject* hit = g ? &g->gameObject() : nullptr;
    GameObject* down = handlerTarget<PointerDownHandler>(hit);
    GameObject* click = handlerTarget<PointerClickHandler>(hit);
    // The old press is cleared and the new one filled in before eventData() reads it and before a
    // handler runs.
    press_ = Press{};
    press_.active = true;
    press_.pressPosition = press_.lastPosition = at;
    // An object that only takes clicks still counts as the pressed one; send() then simply finds
    // no down or up handler on it.
    press_.pressTarget = down ? down : click;
    press_.clickTarget = click;
    press_.eligibleForClick = click != nullptr;
    press_.dragTarget = handlerTarget<DragHandler>(hit);
    PointerEventData e = eventData(at);
    if (down) send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void UI::move(Vec2 at) {
    if (at == press_.lastPosition) return;
    if (!press_.dragging && press_.dragTarget) {
        bool threshold = false;
        if (GameObject* o = press_.dragTarget.get())
            for (DragHandler* h : handlersOn<DragHandler>(*o)) threshold = threshold || h->usesDragThreshold();
        // The distance is measured from where the press began, so slow movement adds up. One
        // handler that asks for the threshold is enough to apply it; with none, the first movement
        // starts the drag.
        if (Vec2::distance(at, press_.pressPosition) >= (threshold ? dragThreshold : 0.0f)) {
            press_.dragging = true;
            PointerEventData e = eventData(at);
            send<BeginDragHandler>(press_.dragTarget, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
            // Another object's drag takes the press over: the pressed one lets go, no click.
            if (!(press_.pressTarget == press_.dragTarget)) {
                send<PointerUpHandler>(press_.pressTarget, [&](PointerUpHandler& h) { h.onPointerUp(e); });
                // With the target cleared, release() does not send it a second pointer up.
                press_.pressTarget.reset();
                press_.eligibleForClick = false;
            }
        }
    }
    // The move that starts a drag also sends its first onDrag, so the movement that crossed the
    // threshold in this step is not lost.
    if (press_.dragging) {
        PointerEventData e = eventData(at);
        send<DragHandler>(press_.dragTarget, [&](DragHandler& h) { h.onDrag(e); });
    }
    press_.lastPosition = at;
}

void UI::release(Vec2 at) {
    PointerEventData e = eventData(at);
    send<PointerUpHandler>(press_.pressTarget, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Cast after the pointer up handlers have run, as they may have changed what lies under the
    // point. The click needs the same target as at the press, so letting go elsewhere cancels it.
    // An object that was itself dragged can still be clicked.
    Graphic* g = raycast(at);
    GameObject* over = handlerTarget<PointerClickHandler>(g ? &g->gameObject() : nullptr);
    if (press_.eligibleForClick && over && over == press_.clickTarget.get())
        send<PointerClickHandler>(press_.clickTarget, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (press_.dragging) send<EndDragHandler>(press_.dragTarget, [&](EndDragHandler& h) { h.onEndDrag(e); });
    // Cleared last, because the calls above still read their targets and the drag state from
    // press_.
    press_ = Press{};
}

}  // namespace eng::ui
