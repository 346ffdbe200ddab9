#include "engine/core/GameObject.h"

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

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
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
    return source;
}

Component* RefRemap::map(Component* source) const {
    for (const auto& [from, to] : compPairs_)
        if (from == source) return to;
    return source;
}

}  // namespace eng
