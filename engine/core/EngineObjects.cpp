// The engine's objects and components: creation, the create/enable/start hooks, finds and destroys.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    obj->prototype_ = buildingTemplate_ > 0 || (parent && parent->prototype_);
    GameObject* raw = objects_.insert(std::move(obj));
    if (parent) raw->transform_.setParent(parent, false);
    return raw;
}

Component* Engine::registerComponent(GameObject& owner, std::unique_ptr<Component> c) {
    Component* raw = objects_.attach(owner, std::move(c));
    // The create hook runs inside addComponent, unless the object is off (then at its first
    // activation), a template (never), or part of a scene being built (after the builder).
    if (!owner.prototype_ && owner.activeInHierarchy_) {
        if (buildingScene_)
            deferredAwakes_.push_back(Ref<Component>(raw));
        else
            activateComponent(*raw);
    }
    return raw;
}

// ---------------------------------------------------------------- hooks

void Engine::callOnEnable(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.onEnable();
}

void Engine::callOnDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.onDisable();
}

void Engine::switchOff(Component& c) {
    routines_.stopAllOf(c);
    callOnDisable(c);
}

void Engine::awakeComponent(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.awake();
}

// Create hook (once), enable hook, and a place in the start queue.
void Engine::activateComponent(Component& c) {
    Ref<Component> ref(&c);
    awakeComponent(c);
    if (!ref.alive() || c.destroyPending_) return;
    GameObject& o = *c.owner_;
    if (!o.activeInHierarchy_) return;  // awake switched its own object off
    if (c.enabled_) callOnEnable(c);
    if (ref.alive()) queueStart(c);
}

void Engine::queueStart(Component& c) {
    if (c.started_ || c.startQueued_ || !c.enabled_) return;
    c.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(&c));
}

void Engine::componentEnabledChanged(Component& c) {
    if (!c.owner_ || c.owner_->prototype_ || !c.owner_->activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_) {
        callOnEnable(c);
        queueStart(c);
    } else {
        callOnDisable(c);
    }
}

void Engine::objectActiveChanged(GameObject& obj, bool nowActive) {
    // Copy: hooks may add components.
    std::vector<Ref<Component>> comps;
    comps.reserve(obj.components_.size());
    for (auto& c : obj.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyPending_) continue;
        if (nowActive) {
            if (!obj.activeInHierarchy_) return;
            if (buildingScene_ && !c->awoken_)
                deferredAwakes_.push_back(r);
            else
                activateComponent(*c);
        } else {
            // Switching off ends the routines on the object (they do not come back) and its contacts.
            switchOff(*c);
        }
    }
}

// ---------------------------------------------------------------- finds

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (GameObject* o : objects_.order())
        if (o && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_.order())
        if (o && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

GameObject* Engine::findByName(std::string_view name) const {
    for (GameObject* o : objects_.order())
        if (o && o->activeInHierarchy_ && o->name_ == name) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::liveObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_.order())
        if (o) out.push_back(o);
    return out;
}

size_t Engine::liveObjectCount() const {
    const auto& order = objects_.order();
    return static_cast<size_t>(std::count_if(order.begin(), order.end(), [](GameObject* o) { return o != nullptr; }));
}

// ---------------------------------------------------------------- destroys

void Engine::destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (obj->prototype_) {
        log::error(str("destroy: '", obj->name_, "' is a template; templates are never destroyed"));
        return;
    }
    double due = time_ + static_cast<double>(std::max(0.0f, delay));
    soonestDestroy_ = std::min(soonestDestroy_, due);
    if (obj->destroyAt_ >= 0.0) {
        obj->destroyAt_ = std::min(obj->destroyAt_, due);  // the earliest wins
        return;
    }
    obj->destroyAt_ = due;
    pendingDestroys_.push_back(ObjRef(obj));
}

void Engine::destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    if (c->owner_ && c->owner_->prototype_) {
        log::error("destroy: components of templates are never destroyed");
        return;
    }
    c->destroyPending_ = true;
    if (c->owner_) c->owner_->noteUpdateState(*c);
    pendingComponentDestroys_.push_back(Ref<Component>(c));
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->transform_.parent_) {
        log::warn(str("dontDestroyOnLoad: '", obj->name_, "' is not a root; its root is kept instead"));
        while (obj->transform_.parent_) obj = obj->transform_.parent_;
    }
    obj->persistent_ = true;
}

void Engine::destroyNow(GameObject* obj) {
    // Children first is not required; every object of the tree gets its hooks before any is freed.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        for (GameObject* ch : o->transform_.children_) stack.push_back(ch);
    }
    for (GameObject* o : tree) o->destroyAt_ = o->destroyAt_ >= 0.0 ? o->destroyAt_ : time_;
    for (GameObject* o : tree)
        for (auto& c : o->components_) switchOff(*c);
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (c->awoken_) c->onDestroy();
    for (GameObject* o : tree)
        for (auto& m : modules_) m->objectDestroyed(*o);
    obj->transform_.unlink();
    objects_.releaseTree(tree);
}

void Engine::destroyComponentNow(Component* c) {
    switchOff(*c);
    if (c->awoken_) c->onDestroy();
    objects_.detach(*c);
}

bool Engine::runComponentDestroys() {
    bool any = false;
    auto comps = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (const Ref<Component>& r : comps) {
        // Skip components whose object went first, also in an earlier pass of this frame.
        Component* c = r.get();
        if (!c || !objects_.holds(*c)) continue;
        destroyComponentNow(c);
        any = true;
    }
    return any;
}

bool Engine::runDueObjectDestroys() {
    // Nothing is due before the soonest time any destroy asked for (a later call only ever
    // brings an object's time forward, and sets this too): most frames need not look at all.
    if (soonestDestroy_ > time_) return false;
    bool any = false;
    std::vector<ObjRef> due;
    std::vector<ObjRef> later;
    soonestDestroy_ = std::numeric_limits<double>::infinity();
    for (auto& r : pendingDestroys_) {
        GameObject* o = r.get();
        if (!o) continue;
        if (o->destroyAt_ <= time_) {
            due.push_back(r);
        } else {
            later.push_back(r);
            soonestDestroy_ = std::min(soonestDestroy_, o->destroyAt_);
        }
    }
    pendingDestroys_ = std::move(later);
    for (auto& r : due)
        if (GameObject* o = r.get()) {
            destroyNow(o);
            any = true;
        }
    return any;
}

void Engine::runDestroys() {
    // Destroys that a hook asks for in this step (delay 0) are done in the same step.
    for (int pass = 0; pass < 64; ++pass) {
        const bool components = runComponentDestroys();
        const bool objects = runDueObjectDestroys();
        if (!components && !objects) break;
    }
}

}  // namespace eng
