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
    stopAllRoutines(c);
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

size_t Engine::liveObjectCount() const { return objects_.liveCount(); }

// ---------------------------------------------------------------- destroys

namespace {
// The heap's order: the soonest on top, and of two due at once the one asked for first.
constexpr auto laterDestroy = [](const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.order > b.order);
};
}  // namespace

void Engine::destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (obj->prototype_) {
        log::error(str("destroy: '", obj->name_, "' is a template; templates are never destroyed"));
        return;
    }
    double due = time_ + static_cast<double>(std::max(0.0f, delay));
    if (obj->destroyAt_ >= 0.0) {
        // The earliest wins; a later call keeps the object's place among those due together.
        if (due >= obj->destroyAt_) return;
        obj->destroyAt_ = due;
    } else {
        obj->destroyAt_ = due;
        obj->destroyOrder_ = destroyCalls_++;
    }
    pendingDestroys_.push_back({due, obj->destroyOrder_, ObjRef(obj)});
    std::push_heap(pendingDestroys_.begin(), pendingDestroys_.end(), laterDestroy);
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
    // The lists keep their room from one destroy to the next; a destroy that a hook runs inside
    // this one (a scene built now) finds them taken and makes its own.
    std::vector<GameObject*> tree = std::move(destroyTree_), stack = std::move(destroyStack_);
    tree.clear();
    stack.assign(1, obj);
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
    destroyTree_ = std::move(tree);
    destroyStack_ = std::move(stack);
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
    // Nothing is due before the soonest time any destroy asked for: most frames look at the top
    // of the heap alone.
    auto& heap = pendingDestroys_;
    if (heap.empty() || heap.front().due > time_) return false;
    std::vector<PendingDestroy>& due = dueDestroys_;
    due.clear();
    while (!heap.empty() && heap.front().due <= time_) {
        std::pop_heap(heap.begin(), heap.end(), laterDestroy);
        due.push_back(heap.back());
        heap.pop_back();
    }
    std::sort(due.begin(), due.end(), [](const PendingDestroy& a, const PendingDestroy& b) { return a.order < b.order; });
    bool any = false;
    for (size_t k = 0; k < due.size(); ++k) {
        if (k > 0 && due[k].order == due[k - 1].order) continue;  // a time brought forward: one object
        if (GameObject* o = due[k].obj.get()) {
            destroyNow(o);
            any = true;
        }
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
