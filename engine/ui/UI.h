#pragma once
// The UI module: pointer events for the UI, layout, and the UI's part of the picture.
// Add it once: engine.addModule<eng::ui::UI>() (after Input, and with or without a Renderer).
//
// In the UI step of the frame (after physics, before the updates; also at time scale 0):
//  1. layout: every rectangle under an active canvas is laid out, scroll views and their bars
//     follow each other, sliders and bars place their fill and handles;
//  2. the pointer of the Input module is read: a press goes to the top-most graphic under it, and
//     downs, ups, clicks and drags follow as PointerEvents.h tells. The pointer state itself is
//     left as it is: a press on a button is also a press that the game reads.
// In the drawing step the renderer asks for the UI's items: the layout is brought up to date
// (updates may have moved things) and every visible graphic is listed in drawing order.
//
// Layout is skipped where it would change nothing. A root canvas is laid out in parts that do
// not depend on each other: the canvas's own object, and each of its children with everything
// below it (the layers inside included). A part is laid out until a pass leaves it as it found
// it; from then on it is settled, and only its state is compared (LayoutState.h) until something
// in it changes: a paused screen or a still HUD costs a look, not a pass, and a sliding banner or
// a dragged stick lays out only its own part. The screen size, the text measurer or the list of
// layers changing lays everything out, and so does a change to the canvas's own object. A canvas
// that clips is one part; so are all of them together while a scroll view or slider points from
// one part into another. Either way every rectangle ends where laying everything out at every call
// would have put it, to the bit.
//
// Drawing order, which is also the hit order read backwards: canvases by sorting order (lower
// first), equal orders in the order the canvases were made; within a canvas, depth first in
// child order, a parent before its children, so later siblings and children are on top. Inactive
// objects and disabled graphics are neither drawn nor hit; nor are graphics outside a RectMask
// above them.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/render/FrameDesc.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutState.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextMeasurer.h"

namespace eng {
struct PointerState;
}

namespace eng::ui {

class Canvas;

class UI : public Module {
public:
    // Pixels the pointer must move from the press point before a drag begins.
    float dragThreshold = 10.0f;
    // Off: every call lays everything out, settled or not (tests compare the two ways).
    bool settleLayout = true;

    UI();
    ~UI() override;

    // The module of an engine, or null when it has none.
    static UI* of(Engine& engine);
    static UI* current();

    // Glyph metrics for text layout; the fixed-advance measurer until a backend sets its own.
    const TextMeasurer& measurer() const { return *measurer_; }
    void setMeasurer(std::unique_ptr<TextMeasurer> m);

    // A visible graphic with the clip of the masks above it.
    struct Element {
        Graphic* graphic = nullptr;
        std::optional<Rect> clip;
    };
    // Every visible graphic, bottom first (after laying everything out).
    std::vector<Element> elementsInDrawOrder();
    // The top-most raycast-target graphic under a screen point, or null.
    Graphic* raycast(Vec2 screenPoint);
    // The UI's draw items for this frame, bottom first.
    void collectDrawItems(std::vector<UiDrawItem>& out);
    // Lays out every canvas tree that is not settled, and ties scroll views, sliders and bars to
    // their values.
    void layout();
    // Parts laid out so far (each once a pass): a settled UI adds none.
    uint64_t partsLaidOut() const { return partsLaidOut_; }

    // The object that took the current press (null between presses).
    GameObject* pressedObject() const { return press_.pressTarget.get(); }
    bool isDragging() const { return press_.dragging; }

    // Canvases report themselves here when switched on, so that finding the UI never means
    // looking through every object of the scene.
    void track(Canvas& c);

    void attached(Engine& engine) override;
    void uiEvents(Engine& engine) override;

private:
    struct Press {
        bool active = false;
        Vec2 pressPosition;
        Vec2 lastPosition;
        ObjRef pressTarget;  // down/up handler, or the click handler when there is none
        ObjRef clickTarget;
        ObjRef dragTarget;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    // A part of a root canvas that lays out on its own, and the state its last pass left.
    struct Part {
        const GameObject* canvas = nullptr;  // the root canvas's object (identity only)
        const GameObject* top = nullptr;     // the child; none: the canvas's own object
        uint64_t serial = 0;                 // of top, else of the canvas's object
        bool whole = false;                  // the canvas with everything under it
        LayoutState state;
        LayoutState before;  // as this pass found it
        bool settled = false;
        bool due = false;  // in this pass
    };

    std::vector<Canvas*> layers();
    // Finds each layer's parts; a new screen size, measurer, list of layers or child of a root
    // canvas starts them afresh.
    void matchParts(const std::vector<Canvas*>& ls);
    void describePart(LayoutState& s, size_t part, const std::vector<Canvas*>& ls) const;
    void describeAfresh(LayoutState& s, size_t part, const std::vector<Canvas*>& ls) const;
    // The pass itself: every layer, or only the parts that are due.
    void layOut(const std::vector<Canvas*>& ls, bool everything);
    void connectRenderer();
    void dispatch(const PointerState& p);
    void press(Vec2 at);
    void move(Vec2 at);
    void release(Vec2 at);
    void scroll(Vec2 at, Vec2 notches);
    PointerEventData eventData(Vec2 at) const;

    Engine* engine_ = nullptr;
    std::unique_ptr<TextMeasurer> measurer_;
    Press press_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Part> parts_;
    // For each layer of this call: its part (a root canvas's: the own object's, or the whole).
    std::vector<size_t> partOfLayer_;
    std::vector<bool> layerIsRoot_;
    LayoutState layersKey_, keyScratch_;
    bool inLayout_ = false;
    bool reentered_ = false;
    uint64_t partsLaidOut_ = 0;
    int uiPass_ = 0;
    // Cleared when the module goes, so a renderer that outlives it never calls into it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng::ui
