/*
 * Walks a canvas tree and feeds what it finds to a LayoutState as 32-bit words, which are either
 * recorded or compared with an earlier record. The same describe functions serve both modes, so
 * the two runs stay in step word for word until something differs. startWriting or startChecking
 * picks the mode and has to come before the first put of a run.
 */
#include "engine/ui/LayoutState.h"

#include <array>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng::ui {

// A null against_ is what selects writing in every put. Here selfContained_ starts out true, and
// noteReference can only clear it.
void LayoutState::startWriting(const GameObject* tree) {
    words_.clear();
    against_ = nullptr;
    at_ = 0;
    differs_ = false;
    tree_ = tree;
    selfContained_ = true;
}

// The record is held by pointer, so it must outlive the check and stay unchanged during it. This
// object's own words_, tree_ and selfContained_ are left as they were.
void LayoutState::startChecking(const LayoutState& written) {
    against_ = &written;
    at_ = 0;
    differs_ = false;
}

// against_ points at a LayoutState object, not at its words, so a third state being checked
// against one of these two would go on with the other's words.
void LayoutState::swap(LayoutState& o) noexcept {
    std::swap(words_, o.words_);
    std::swap(against_, o.against_);
    std::swap(at_, o.at_);
    std::swap(differs_, o.differs_);
    std::swap(tree_, o.tree_);
    std::swap(selfContained_, o.selfContained_);
}

// The length comes first and the last word is padded with zeros: "abcde" gives 5, then "abcd",
// then "e" with three zero bytes. Without the length, a text ending in zero bytes could pass for a
// shorter one.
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
    // The bounds test comes first so that memcmp never reads past the record. A run that ends
    // before the record does sets no flag here; sameAsWritten finds it by comparing at_ with the
    // record's size.
    if (!differs_ && (at_ + n > against_->words_.size() || std::memcmp(against_->words_.data() + at_, w, n * 4) != 0))
        differs_ = true;
    at_ += n;
}

// One target outside the tree clears the flag until the next startWriting. Checking leaves it
// alone, so it keeps the answer of the last writing.
void LayoutState::noteReference(const GameObject* target) {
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
    // Each type has one slot, and two types that share a slot replace each other. That costs a new
    // kindOf call but never gives a wrong kind, since the whole address is compared. The table is
    // shared by all callers without a lock, so calls must not overlap on several threads.
    static std::array<Known, 64> known;
    const ComponentType* t = &c.type();
    Known& slot = known[(reinterpret_cast<uintptr_t>(t) >> 3) % known.size()];
    if (slot.type != t) slot = {t, kindOf(c)};
    return slot.kind;
}

void describeTransform(LayoutState& s, const Transform& t) {
    s.putAll(t.localPosition(), t.localRotation(), t.localScale());
}

void describeCanvas(LayoutState& s, const Canvas& c) {
    s.putAll(static_cast<uint32_t>(c.enabled()), static_cast<uint32_t>(c.overrideSorting), c.sortingOrder,
             static_cast<int>(c.scaleMode), c.scaleFactor, c.referenceResolution, c.matchWidthOrHeight);
}

void describeText(LayoutState& s, const Text& t) {
    // Only a text that sizes its rectangle is read by the pass.
    const bool fits = t.fitHeight && t.isActiveAndEnabled();
    // A text that starts or stops fitting differs at this word, before the fields that only a
    // fitted one writes.
    s.put(fits);
    if (!fits) return;
    s.put(std::string_view(t.text));
    s.put(t.fontSize);
    s.put(t.richText);
    s.put(t.wrap);
    s.put(t.drawColor());
}

// A null reference still writes two null pointers, so setting or clearing one shows up as a
// difference.
void describeRef(LayoutState& s, const RectTransform* r) {
    const GameObject* o = r ? &r->gameObject() : nullptr;
    s.noteReference(o);
    describePlacement(s, o);
}

void describeBar(LayoutState& s, const Scrollbar* b) {
    // The address tells two bars with equal values apart, and a missing bar ends here with null.
    s.put(static_cast<const void*>(b));
    if (!b) return;
    s.noteReference(&b->gameObject());
    s.put(b->value());
    s.put(b->size);
    s.put(static_cast<int>(b->direction));
    describeRef(s, b->handleRect.get());
}

void describeSlider(LayoutState& s, const Slider& sl) {
    s.put(sl.value());
    s.put(sl.minValue);
    s.put(sl.maxValue);
    s.put(static_cast<int>(sl.direction));
    describeRef(s, sl.fillRect.get());
    describeRef(s, sl.handleRect.get());
}

void describeScroll(LayoutState& s, const ScrollRect& sr) {
    const bool on = sr.isActiveAndEnabled();
    s.put(on);
    if (!on) return;
    sr.describeLinks(s);
    describeRef(s, sr.content.get());
    describeRef(s, sr.viewport.get());
    describeBar(s, sr.horizontalScrollbar.get());
    describeBar(s, sr.verticalScrollbar.get());
}

// The object's transform and components; `whole` off: only what places it (its rectangle and
// canvas), for objects that a scroll view or slider reaches outside the walk.
void describeOwn(LayoutState& s, const GameObject& o, bool whole) {
    describeTransform(s, o.transform());
    s.put(static_cast<uint32_t>(o.components().size()));
    for (const auto& owned : o.components()) {
        const Component& c = *owned;
        // A component waiting to be destroyed gets a kind of its own, so the state differs as soon
        // as it is marked, even while it is still in the list.
        Kind k = c.destroyPending() ? kPending : cachedKindOf(c);
        // This also ends the recursion: describeRef leads to describePlacement and back here with
        // `whole` off, where scroll views, sliders and bars are merely counted and their
        // references not followed.
        if (!whole && k != kRect && k != kCanvas && k != kPending) k = kOther;
        s.put(k);
        switch (k) {
            case kRect: static_cast<const RectTransform&>(c).describe(s); break;
            case kCanvas: describeCanvas(s, static_cast<const Canvas&>(c)); break;
            case kMask: s.put(c.enabled()); break;
            case kText: describeText(s, static_cast<const Text&>(c)); break;
            case kScroll: describeScroll(s, static_cast<const ScrollRect&>(c)); break;
            case kSlider: describeSlider(s, static_cast<const Slider&>(c)); break;
            case kBar: describeBar(s, &static_cast<const Scrollbar&>(c)); break;
            case kOther:
            case kPending: break;
        }
    }
}

// A layer of its own is drawn, and laid out, from the list of layers, not from its parent.
bool isOwnLayer(const GameObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled() && c->isLayer();
}

// As the pass walks: depth first, a parent before its children, past inactive objects and
// layers of their own.
void describeNode(LayoutState& s, const GameObject& o, const GameObject& layer) {
    s.put(static_cast<const void*>(&o));
    // An address can be used again after an object is destroyed, so the serial is written beside
    // it.
    s.put(o.serial());
    describeOwn(s, o, true);
    const std::vector<GameObject*>& children = o.transform().children();
    s.put(static_cast<uint32_t>(children.size()));
    for (const GameObject* ch : children) {
        // differs() can only be true while checking; when writing, the loop runs through all
        // children.
        if (s.differs()) return;
        // A child that is passed over leaves just this 0, so changes inside it do not disturb the
        // record, while switching it on does.
        const bool walked = ch->activeInHierarchy() && !(ch != &layer && isOwnLayer(*ch));
        s.put(walked);
        if (walked) describeNode(s, *ch, layer);
    }
}

}  // namespace

void describePlacement(LayoutState& s, const GameObject* o) {
    s.put(static_cast<const void*>(o));
    // Goes from the object up to the top of its hierarchy, since each ancestor's transform affects
    // where it ends up. The null after the loop marks the end of the chain.
    for (const GameObject* p = o; p; p = p->transform().parentObject()) {
        s.put(static_cast<const void*>(p));
        describeOwn(s, *p, false);
    }
    s.put(static_cast<const void*>(nullptr));
}

void describeCanvasObject(LayoutState& s, const GameObject& canvas) {
    describePlacement(s, canvas.transform().parentObject());
    s.put(static_cast<const void*>(&canvas));
    s.put(canvas.serial());
    describeOwn(s, canvas, true);
    const std::vector<GameObject*>& children = canvas.transform().children();
    s.put(static_cast<uint32_t>(children.size()));
    // Children are listed without going into them, which is enough to notice one added, removed or
    // moved to another place in the order.
    for (const GameObject* ch : children) {
        s.put(static_cast<const void*>(ch));
        s.put(ch->serial());
    }
}

// Writes the same words for a child of the layer as describeNode does in its loop, so a tree can
// be described one branch at a time.
void describeBranch(LayoutState& s, const GameObject& child, const GameObject& layer) {
    const bool walked = child.activeInHierarchy() && !isOwnLayer(child);
    s.put(walked);
    if (walked) describeNode(s, child, layer);
}

void describeLayer(LayoutState& s, const GameObject& layer, const GameObject& tree) {
    // A root canvas is put over the screen in world space, through whatever holds it.
    if (&layer == &tree) describePlacement(s, layer.transform().parentObject());
    // describeNode tests only children for being layers of their own, so the starting object is
    // described although it is one.
    describeNode(s, layer, layer);
}

}  // namespace eng::ui
