#pragma once
// What the UI's layout pass reads and writes in one canvas tree, written down word by word, so
// that a frame can tell whether laying the tree out again would change anything.
//
// The pass is a plain function of that state: the objects it visits (LayerWalk.h) and their
// parents, children and active flags; every transform, rectangle and canvas among them; the fitted
// texts, scroll views, sliders and scroll bars and whatever they point at. Each of those
// components writes down its own part (its describeLayout), beside the fields the pass reads.
// (The screen size and the text measurer are the UI module's to watch, for all trees at once.)
// When a pass leaves a tree's state as it found it, a pass on the same state would change nothing
// either, so the tree counts as settled and is not laid out again until a word differs. Comparing the state, rather than
// trusting every writer to say so, catches each way of changing it: fields written directly,
// tweens and drags moving transforms, objects switched on or off, added, destroyed or given
// another parent, texts and values set, a canvas scaler retuned.
//
// Words compare bit for bit, floats too: a change that the pass could see is never missed, and a
// change it could not see (-0 for +0) costs one pass at most. Every value that decides what is
// written next (a flag, a count, a kind) is written first, so two states that differ never write
// the same words.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class RectTransform;

class LayoutState {
public:
    // Writing down: the words so far are dropped, and every put appends. References to objects
    // outside `tree` are noted (see selfContained).
    void startWriting(const GameObject* tree);
    // Checking: every put is compared with the same word of `written`, and nothing is kept.
    void startChecking(const LayoutState& written);
    // While checking: a word has differed, so the rest need not be looked at.
    bool differs() const { return differs_; }
    // After checking: the state as it stands is the one written.
    bool sameAsWritten() const { return !differs_ && against_ && at_ == against_->words_.size(); }
    // After writing: whether the tree's scroll views, sliders and bars point only into the tree,
    // so that laying it out touches nothing else.
    bool selfContained() const { return selfContained_; }

    bool operator==(const LayoutState& o) const { return words_ == o.words_; }
    void swap(LayoutState& o) noexcept;

    void put(uint32_t w) {
        if (!against_) {
            words_.push_back(w);
            return;
        }
        if (!differs_ && (at_ >= against_->words_.size() || against_->words_[at_] != w)) differs_ = true;
        ++at_;
    }
    void put(bool b) { put(b ? 1u : 0u); }
    void put(int i) { put(static_cast<uint32_t>(i)); }
    void put(float f) { put(std::bit_cast<uint32_t>(f)); }
    void put(Vec2 v) {
        put(v.x);
        put(v.y);
    }
    void put(Color c) {
        put(c.r);
        put(c.g);
        put(c.b);
        put(c.a);
    }
    void put(uint64_t v) {
        put(static_cast<uint32_t>(v));
        put(static_cast<uint32_t>(v >> 32));
    }
    // Identity only: the pointer is never followed.
    void put(const void* p) { put(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void put(std::string_view s);
    void put(const char*) = delete;  // a string literal is not a pointer to compare
    // A run of plain values at once (fields of a rectangle, a transform).
    void putWords(const uint32_t* w, size_t n);
    template <class... T>
    void putAll(const T&... values) {
        uint32_t w[(sizeof(T) + ...) / 4];
        size_t at = 0;
        ((std::memcpy(w + at, &values, sizeof(T)), at += sizeof(T) / 4), ...);
        putWords(w, at);
    }

    // The object that a scroll view, slider or bar points at, which the pass reads or moves.
    void noteReference(const GameObject* target);
    // Where an object sits: its transform, its rectangle and its canvas and those of its parents,
    // without its children (null: none).
    void putPlacement(const GameObject* o);
    // A rectangle that the pass reads or moves from elsewhere: noted, and its placement put.
    void putReference(const RectTransform* r);

private:
    std::vector<uint32_t> words_;
    const LayoutState* against_ = nullptr;
    size_t at_ = 0;
    bool differs_ = false;
    const GameObject* tree_ = nullptr;
    bool selfContained_ = true;
};

// Writes down (or checks) one layer of a canvas tree as the layout pass walks it: `layer` is the
// layer's own object, `tree` the object of the root canvas that the layer belongs to.
void describeLayer(LayoutState& s, const GameObject& layer, const GameObject& tree);
// A root canvas's own object alone: what holds it, its components, and which children it has.
void describeCanvasObject(LayoutState& s, const GameObject& canvas);
// One child of a layer's object with everything the walk from the layer visits below it.
void describeBranch(LayoutState& s, const GameObject& child, const GameObject& layer);

}  // namespace eng::ui
