/*
 * Passes changes of an object's components and active flag on to the engine, and turns handles
 * back into pointers. A switch of the active flag spreads down the subtree as plain flags first,
 * and the engine runs the hooks afterwards. Handles resolve through the current engine, so without
 * one they all read as gone. The remapping at the end points references within a copied tree at
 * the copies.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    ++contactRevision_;
    return engine_->registerComponent(*this, std::move(c));
}

namespace {
bool mayUpdate(const Component& c) { return c.enabled() && c.started() && c.type().updates; }
}  // namespace

// Touches only this component's bit: for the fourth, k is 3 and the bit is 8. Past the 64th no bit
// is found and the mask stays as it was.
void GameObject::noteUpdateState(const Component& c) {
    const size_t n = std::min<size_t>(components_.size(), 64);
    for (size_t k = 0; k < n; ++k) {
        if (components_[k].get() != &c) continue;
        const uint64_t bit = uint64_t{1} << k;
        updateMask_ = mayUpdate(c) && !c.destroyPending_ ? updateMask_ | bit : updateMask_ & ~bit;
        return;
    }
}

// Bits follow list positions, so a change of the list that shifts components needs the whole mask
// rebuilt.
void GameObject::recountUpdates() {
    updateMask_ = 0;
    const size_t n = std::min<size_t>(components_.size(), 64);
    for (size_t k = 0; k < n; ++k)
        if (mayUpdate(*components_[k]) && !components_[k]->destroyPending_) updateMask_ |= uint64_t{1} << k;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // Under an inactive parent only activeSelf_ changes: the walk finds no new hierarchy state and
    // no hook runs.
    bool parentActive = transform_.parent_ ? transform_.parent_->activeInHierarchy_ : true;
    refreshHierarchyActive(parentActive);
}

void GameObject::refreshHierarchyActive(bool parentActive) {
    // Two phases: every flag of the subtree is set first, so that a hook that runs on the
    // parent already sees its children as active; then the hooks run top-down.
    std::vector<std::pair<ObjRef, bool>> changed;
    struct Walk {
        static void run(GameObject* o, bool parentOn, std::vector<std::pair<ObjRef, bool>>& out) {
            bool now = parentOn && o->activeSelf_;
            if (now != o->activeInHierarchy_) {
                o->activeInHierarchy_ = now;
                out.emplace_back(ObjRef(o), now);
            }
            for (GameObject* ch : o->transform_.children_) run(ch, now, out);
        }
    };
    Walk::run(this, parentActive, changed);
    if (prototype_) return;
    for (auto& [ref, now] : changed) {
        GameObject* o = ref.get();
        // An earlier hook may have destroyed this object or switched it back; its entry is then
        // stale and is skipped.
        if (o && o->activeInHierarchy_ == now) engine_->objectActiveChanged(*o, now);
    }
}

ObjRef::ObjRef(const GameObject* obj) {
    if (obj) {
        index = obj->slot_;
        gen = obj->gen_;
    }
}

GameObject* resolveObject(uint32_t index, uint32_t gen) {
    Engine* e = Engine::currentPtr();
    return e ? e->resolve(index, gen) : nullptr;
}

Component* resolveComponent(uint32_t index, uint32_t gen) {
    Engine* e = Engine::currentPtr();
    return e ? e->resolveComponent(index, gen) : nullptr;
}

ObjRef RefRemap::operator()(ObjRef source) const {
    GameObject* s = source.get();
    if (!s) return source;
    for (const auto& [from, to] : pairs_)
        if (from == s) return ObjRef(to);
    // Objects outside the copied tree have no pair, so the copy shares them with its source.
    return source;
}

Component* RefRemap::map(Component* source) const {
    for (const auto& [from, to] : compPairs_)
        if (from == source) return to;
    return source;
}

}  // namespace eng
