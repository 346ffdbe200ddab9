/*
 * Turns a canvas tree into a flat run of 32-bit words, or compares it with a run written earlier.
 * The same describing code serves both: startWriting or startChecking sets the mode, and each put
 * then appends or compares at the current position. The describe functions walk the objects and
 * call describeLayout on the components that the layout pass reads. Both runs must put the same
 * things in the same order, or equal trees would seem to differ.
 */
#include "engine/ui/LayoutState.h"

#include <array>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayerWalk.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng::ui {

void LayoutState::startWriting(const GameObject* tree) {
    words_.clear();
    against_ = nullptr;
    at_ = 0;
    differs_ = false;
    tree_ = tree;
    selfContained_ = true;
}

// Keeps a pointer to the written state, not a copy, so that state must outlive the check and stay
// unchanged during it. This object's own words are left alone.
void LayoutState::startChecking(const LayoutState& written) {
    against_ = &written;
    at_ = 0;
    differs_ = false;
}

void LayoutState::swap(LayoutState& o) noexcept {
    std::swap(words_, o.words_);
    std::swap(against_, o.against_);
    std::swap(at_, o.at_);
    std::swap(differs_, o.differs_);
    std::swap(tree_, o.tree_);
    std::swap(selfContained_, o.selfContained_);
}

// The length goes first and the last word is padded with zeros: "hello" becomes 5, then the bytes
// of "hell", then "o" with three zero bytes. Without the length, a text ending in zero bytes could
// match a shorter one.
void LayoutState::put(std::string_view s) {
    put(static_cast<uint32_t>(s.size()));
    for (size_t i = 0; i < s.size(); i += 4) {
        uint32_t w = 0;
        std::memcpy(&w, s.data() + i, std::min<size_t>(4, s.size() - i));
        put(w);
    }
}

void LayoutState::putWords(const uint32_t* w, size_t n) {
    if (!against_) {
        words_.insert(words_.end(), w, w + n);
        return;
    }
    // The length is tested first so that memcmp never reads past the end of the written words.
    if (!differs_ && (at_ + n > against_->words_.size() || std::memcmp(against_->words_.data() + at_, w, n * 4) != 0))
        differs_ = true;
    at_ += n;
}

void LayoutState::noteReference(const GameObject* target) {
    // One target outside the tree clears the flag until the next startWriting; a check leaves it
    // as it was.
    if (!against_ && target && tree_ && !target->transform().isChildOf(tree_)) selfContained_ = false;
}

namespace {

// The kinds of component that the pass looks at; any other is only counted.
enum Kind : uint32_t { kOther, kPending, kRect, kCanvas, kMask, kText, kScroll, kSlider, kBar };

Kind kindOf(const Component& c) {
    if (componentAs<RectTransform>(&c)) return kRect;
    if (componentAs<Canvas>(&c)) return kCanvas;
    if (componentAs<RectMask>(&c)) return kMask;
    if (componentAs<Text>(&c)) return kText;
    if (componentAs<ScrollRect>(&c)) return kScroll;
    if (componentAs<Slider>(&c)) return kSlider;
    if (componentAs<Scrollbar>(&c)) return kBar;
    return kOther;
}

// The kind of the component classes met lately, by the address of their type key: a class's kind
// never changes, and looking it up beats asking the component's chain of classes seven times.
Kind cachedKindOf(const Component& c) {
    struct Known {
        const ComponentType* type = nullptr;
        Kind kind = kOther;
    };
    // Types whose addresses lie 512 bytes apart share a slot (512 >> 3 is 64) and replace each
    // other there. That costs a fresh lookup but gives no wrong kind, because the full pointer is
    // compared.
    static std::array<Known, 64> known;
    const ComponentType* t = &c.type();
    Known& slot = known[(reinterpret_cast<uintptr_t>(t) >> 3) % known.size()];
    if (slot.type != t) slot = {t, kindOf(c)};
    return slot.kind;
}

template <class T>
void describeAs(LayoutState& s, const Component& c) {
    static_cast<const T&>(c).describeLayout(s);
}

// The object's transform and components; `whole` off: only what places it (its rectangle and
// canvas), for objects that a scroll view or slider reaches outside the walk.
void describeOwn(LayoutState& s, const GameObject& o, bool whole) {
    const Transform& t = o.transform();
    s.putAll(t.localPosition(), t.localRotation(), t.localScale());
    s.put(static_cast<uint32_t>(o.components().size()));
    for (const auto& owned : o.components()) {
        const Component& c = *owned;
        // A component awaiting destruction puts only its kind, so marking it for destruction
        // already changes the state.
        Kind k = c.destroyPending() ? kPending : cachedKindOf(c);
        if (!whole && k != kRect && k != kCanvas && k != kPending) k = kOther;
        s.put(k);
        switch (k) {
            case kRect: describeAs<RectTransform>(s, c); break;
            case kCanvas: describeAs<Canvas>(s, c); break;
            case kMask: describeAs<RectMask>(s, c); break;
            case kText: describeAs<Text>(s, c); break;
            case kScroll: describeAs<ScrollRect>(s, c); break;
            case kSlider: describeAs<Slider>(s, c); break;
            case kBar: describeAs<Scrollbar>(s, c); break;
            case kOther:
            case kPending: break;
        }
    }
}

// Writes down each object as the layout pass's walk meets it.
struct Describer {
    LayoutState& s;
    void enter(const GameObject& o) {
        s.put(static_cast<const void*>(&o));
        s.put(o.serial());
        describeOwn(s, o, true);
        s.put(static_cast<uint32_t>(o.transform().children().size()));
    }
    void child(const GameObject&, bool walked) { s.put(walked); }
    void leave(const GameObject&) {}
    // While writing, differs stays false, so a written state covers the whole walk; only a check
    // can end early.
    bool stop() const { return s.differs(); }
};

}  // namespace

// Climbs to the top, since the transform of any parent can move the object. The closing null marks
// the end of the chain; a null object puts two nulls and nothing else.
void LayoutState::putPlacement(const GameObject* o) {
    put(static_cast<const void*>(o));
    for (const GameObject* p = o; p; p = p->transform().parentObject()) {
        put(static_cast<const void*>(p));
        describeOwn(*this, *p, false);
    }
    put(static_cast<const void*>(nullptr));
}

void LayoutState::putReference(const RectTransform* r) {
    const GameObject* o = r ? &r->gameObject() : nullptr;
    noteReference(o);
    putPlacement(o);
}

// Lists the children by address and serial without going into them; describeBranch covers a child
// and what lies below it.
void describeCanvasObject(LayoutState& s, const GameObject& canvas) {
    s.putPlacement(canvas.transform().parentObject());
    s.put(static_cast<const void*>(&canvas));
    s.put(canvas.serial());
    describeOwn(s, canvas, true);
    const std::vector<GameObject*>& children = canvas.transform().children();
    s.put(static_cast<uint32_t>(children.size()));
    for (const GameObject* ch : children) {
        s.put(static_cast<const void*>(ch));
        s.put(ch->serial());
    }
}

void describeBranch(LayoutState& s, const GameObject& child, const GameObject& layer) {
    const bool walked = walksInto(child, layer);
    // A child that is not walked still puts this one word, so a change in whether the walk enters
    // it shows as a difference.
    s.put(walked);
    Describer d{s};
    if (walked) walkNode(child, layer, d);
}

void describeLayer(LayoutState& s, const GameObject& layer, const GameObject& tree) {
    // A root canvas is put over the screen in world space, through whatever holds it.
    if (&layer == &tree) s.putPlacement(layer.transform().parentObject());
    Describer d{s};
    walkNode(layer, layer, d);
}

}  // namespace eng::ui
