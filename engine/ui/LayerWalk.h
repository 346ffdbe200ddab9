#pragma once
// The one walk through a layer's tree that laying it out, drawing it, hit-testing it and writing
// down its layout state all share, so that the state always covers exactly what the pass visits.
//
// Depth first, a parent before its children, in child order; inactive objects are skipped, and so
// are canvases drawn as layers of their own (they are walked from the list of layers instead).
// The visitor is told:
//   enter(o)            an object, before its children;
//   child(ch, walked)   each child in order, and whether the walk goes into it;
//   leave(o)            the object, after its children;
//   stop()              true: the walk ends at once (a change check that has seen a difference).
// The children are read by index from the live list, so a visitor that changed it could never
// make the walk read freed memory.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng::ui {

// A layer of its own is drawn, and laid out, from the list of layers, not from its parent.
inline bool isOwnLayer(const GameObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled() && c->isLayer();
}

// Whether the walk from `layer` goes into `o`.
inline bool walksInto(const GameObject& o, const GameObject& layer) {
    return o.activeInHierarchy() && !(&o != &layer && isOwnLayer(o));
}

// From `o`, which the walk has already chosen to go into.
template <class Obj, class Visitor>
void walkNode(Obj& o, const GameObject& layer, Visitor& v) {
    v.enter(o);
    const std::vector<GameObject*>& children = o.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (v.stop()) return;
        Obj& ch = *children[i];
        const bool walked = walksInto(ch, layer);
        v.child(ch, walked);
        if (walked) walkNode(ch, layer, v);
    }
    v.leave(o);
}

// From `o`, when the walk from `layer` goes into it.
template <class Obj, class Visitor>
void walkLayer(Obj& o, const GameObject& layer, Visitor& v) {
    if (walksInto(o, layer)) walkNode(o, layer, v);
}

}  // namespace eng::ui
