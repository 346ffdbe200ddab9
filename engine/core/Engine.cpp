#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
    previous_ = gCurrent;
    gCurrent = this;
    measured_ = config_.frameTime;
}

Engine::~Engine() {
    Engine* saved = gCurrent;
    gCurrent = this;
    // Free the frames of routines first: they may hold handles that read the object tables.
    for (auto& e : routines_)
        if (e.root) e.root.destroy();
    routines_.clear();
    objSlots_.clear();
    modules_.clear();
    gCurrent = saved == this ? previous_ : saved;
}

Engine& Engine::current() {
    if (!gCurrent) {
        log::error("no engine is running");
        std::terminate();
    }
    return *gCurrent;
}

Engine* Engine::currentPtr() { return gCurrent; }

// ---------------------------------------------------------------- handles

GameObject* Engine::resolve(uint32_t index, uint32_t gen) const {
    if (index >= objSlots_.size()) return nullptr;
    const ObjSlot& s = objSlots_[index];
    return s.gen == gen ? s.obj.get() : nullptr;
}

Component* Engine::resolveComponent(uint32_t index, uint32_t gen) const {
    if (index >= compSlots_.size()) return nullptr;
    const CompSlot& s = compSlots_[index];
    return s.gen == gen ? s.comp : nullptr;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    uint32_t slot;
    if (!freeObjSlots_.empty()) {
        slot = freeObjSlots_.back();
        freeObjSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(objSlots_.size());
        objSlots_.push_back({});
    }
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    raw->slot_ = slot;
    raw->gen_ = objSlots_[slot].gen;
    raw->serial_ = nextSerial_++;
    raw->prototype_ = buildingTemplate_ > 0 || (parent && parent->prototype_);
    objSlots_[slot].obj = std::move(obj);
    if (raw->prototype_)
        prototypes_.push_back(raw);
    else
        order_.push_back(raw);
    if (parent) raw->transform_.setParent(parent, false);
    return raw;
}

Component* Engine::attachComponent(GameObject& owner, std::unique_ptr<Component> c) {
    uint32_t slot;
    if (!freeCompSlots_.empty()) {
        slot = freeCompSlots_.back();
        freeCompSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(compSlots_.size());
        compSlots_.push_back({});
    }
    Component* raw = c.get();
    raw->owner_ = &owner;
    raw->slot_ = slot;
    raw->gen_ = compSlots_[slot].gen;
    compSlots_[slot].comp = raw;
    owner.components_.push_back(std::move(c));
    return raw;
}

Component* Engine::registerComponent(GameObject& owner, std::unique_ptr<Component> c) {
    Component* raw = attachComponent(owner, std::move(c));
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
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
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
        if (!c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
        queueStart(c);
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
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
            killRoutinesOf(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
}

void Engine::cloneInto(const GameObject& src, GameObject* parent, RefRemap& remap, std::vector<GameObject*>& made) {
    GameObject* copy = createObject(src.name_, nullptr);
    copy->tag_ = src.tag_;
    copy->activeSelf_ = src.activeSelf_;
    copy->activeInHierarchy_ = false;  // hooks run once the whole tree exists
    if (copy->prototype_) copy->activeInHierarchy_ = copy->activeSelf_;
    copy->transform_.localPos_ = src.transform_.localPos_;
    copy->transform_.localRot_ = src.transform_.localRot_;
    copy->transform_.localScale_ = src.transform_.localScale_;
    copy->transform_.z_ = src.transform_.z_;
    if (parent) {
        copy->transform_.parent_ = parent;
        parent->transform_.children_.push_back(copy);
    }
    remap.pairs_.emplace_back(&src, copy);
    made.push_back(copy);
    for (const auto& c : src.components_) {
        if (c->destroyPending_) continue;
        // Attached without hooks: they run once the whole tree exists.
        Component* raw = attachComponent(*copy, c->clone());
        remap.compPairs_.emplace_back(c.get(), raw);
    }
    for (GameObject* ch : src.transform_.children_) cloneInto(*ch, copy, remap, made);
}

GameObject* Engine::cloneTree(ObjRef source, GameObject* parent) {
    GameObject* src = source.get();
    if (!src) {
        log::error("instantiate: the source object is gone or was never set");
        return nullptr;
    }
    // Inside a template builder, or under a template, a copy is part of that template.
    int savedTemplate = buildingTemplate_;
    if (parent && parent->prototype_) ++buildingTemplate_;
    RefRemap remap;
    std::vector<GameObject*> made;
    cloneInto(*src, nullptr, remap, made);
    buildingTemplate_ = savedTemplate;
    GameObject* root = made.front();
    for (GameObject* o : made)
        for (auto& c : o->components_) c->remapRefs(remap);
    if (parent) {
        root->transform_.parent_ = parent;
        parent->transform_.children_.push_back(root);
    }
    return root;
}

GameObject* Engine::instantiate(ObjRef source, GameObject* parent) {
    GameObject* src = source.get();
    GameObject* root = cloneTree(source, parent);
    if (!root) return nullptr;
    // A copy of a live child keeps the source's world placement.
    if (!src->prototype_ && src->transform_.parent_) {
        root->transform_.setPosition(src->transform_.position());
        root->transform_.setRotation(src->transform_.rotationRaw());
    }
    // Now the tree exists: mark activity and run the create hooks of the active components.
    root->refreshHierarchyActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

GameObject* Engine::instantiate(ObjRef source, Vec2 pos, float rotation, GameObject* parent) {
    GameObject* root = cloneTree(source, parent);
    if (!root) return nullptr;
    // The placement is in force before the create hooks run.
    root->transform_.setPosition(pos);
    root->transform_.setRotation(rotation);
    root->refreshHierarchyActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

void Engine::destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (obj->prototype_) {
        log::error(str("destroy: '", obj->name_, "' is a template; templates are never destroyed"));
        return;
    }
    double due = time_ + static_cast<double>(std::max(0.0f, delay));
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
    pendingComponentDestroys_.push_back(c);
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->transform_.parent_) {
        log::warn(str("dontDestroyOnLoad: '", obj->name_, "' is not a root; its root is kept instead"));
        while (obj->transform_.parent_) obj = obj->transform_.parent_;
    }
    obj->persistent_ = true;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (GameObject* o : order_)
        if (o && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : order_)
        if (o && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

GameObject* Engine::findByName(std::string_view name) const {
    for (GameObject* o : order_)
        if (o && o->activeInHierarchy_ && o->name_ == name) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::liveObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : order_)
        if (o) out.push_back(o);
    return out;
}

size_t Engine::liveObjectCount() const {
    return static_cast<size_t>(std::count_if(order_.begin(), order_.end(), [](GameObject* o) { return o != nullptr; }));
}

// ---------------------------------------------------------------- templates

void Engine::registerTemplate(std::string name, TemplateBuilder builder) {
    if (templates_.count(name)) log::warn(str("template '", name, "' registered again; the first build stays"));
    templateBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::hasTemplate(std::string_view name) const { return templateBuilders_.find(name) != templateBuilders_.end(); }

std::vector<std::string> Engine::templateNames() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : templateBuilders_) out.push_back(n);
    return out;
}

ObjRef Engine::getTemplate(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    auto b = templateBuilders_.find(name);
    if (b == templateBuilders_.end()) {
        log::once(str("template:", name), LogLevel::Error, str("unknown template '", name, "'"));
        return {};
    }
    ++buildingTemplate_;
    GameObject* root = createObject(std::string(name));
    b->second(*root);
    --buildingTemplate_;
    ObjRef ref(root);
    templates_.emplace(std::string(name), ref);
    return ref;
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : scenes_) out.push_back(n);
    return out;
}

bool Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log::error(str("loadScene: unknown scene '", name, "'; ignored"));
        return false;
    }
    if (pendingScene_ == name) {
        pendingSceneFrame_ = std::min(pendingSceneFrame_, frameCount_);
        return true;
    }
    pendingScene_ = std::string(name);
    pendingSceneFrame_ = frameCount_;
    return true;
}

bool Engine::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        log::error(str("loadSceneAsync: unknown scene '", name, "'; ignored"));
        return false;
    }
    if (pendingScene_ == name) return true;  // merged with the request already pending
    pendingScene_ = std::string(name);
    pendingSceneFrame_ = frameCount_ + 1;
    return true;
}

bool Engine::loadSceneNow(std::string_view name) {
    if (!hasScene(name)) {
        log::error(str("loadSceneNow: unknown scene '", name, "'; ignored"));
        return false;
    }
    pendingScene_ = std::string(name);
    pendingSceneFrame_ = 0;
    switchScene();
    return true;
}

void Engine::switchScene() {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (auto& m : modules_) m->sceneUnloading(*this);
    std::vector<ObjRef> roots;
    for (GameObject* o : order_)
        if (o && !o->transform_.parent_ && !o->persistent_) roots.emplace_back(o);
    for (auto& r : roots)
        if (GameObject* o = r.get()) destroyNow(o);
    compactOrder();
    buildScene(name);
}

void Engine::buildScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    activeScene_ = name;
    ++sceneLoads_;
    // Every object's create hooks run after the builder has made them all, before any start hook.
    buildingScene_ = true;
    it->second(*this);
    buildingScene_ = false;
    auto awakes = std::move(deferredAwakes_);
    deferredAwakes_.clear();
    for (auto& r : awakes)
        if (Component* c = r.get()) awakeComponent(*c);
    for (auto& r : awakes)
        if (Component* c = r.get())
            if (!c->destroyPending_ && c->owner_->activeInHierarchy_) activateComponent(*c);
}

// ---------------------------------------------------------------- time

void Engine::setTimeScale(float s) {
    if (!(s >= 0.0f)) {
        log::error(str("setTimeScale: ", s, " is not a valid time scale; ignored"));
        return;
    }
    timeScale_ = s;
}

// ---------------------------------------------------------------- routines

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.owner_ || !owner.owner_->activeInHierarchy_ || owner.destroyPending_) {
        log::warn(str("startRoutine: '", owner.owner_ ? owner.owner_->name_ : std::string("?"),
                      "' is not active; the routine does not run"));
        return 0;
    }
    RoutineEntry e;
    e.id = nextRoutineId_++;
    e.owner = &owner;
    e.root = routine.release();
    routines_.push_back(e);
    RoutineId id = e.id;
    // The first step runs at once, inside the caller.
    ++routineDepth_;
    e.root.resume();
    --routineDepth_;
    return id;
}

void Engine::stopRoutine(Component& owner, RoutineId id) {
    for (auto& e : routines_)
        if (e.id == id && e.owner == &owner) e.killed = true;
}

void Engine::stopAllRoutines(Component& owner) { killRoutinesOf(owner); }

void Engine::killRoutinesOf(Component& c) {
    for (auto& e : routines_)
        if (e.owner == &c) e.killed = true;
}

namespace {
Routine::Handle leafOf(Routine::Handle h) {
    while (h.promise().kind == Routine::WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

bool Engine::resumeEntry(RoutineEntry& e) {
    Routine::Handle leaf = leafOf(e.root);
    auto& p = leaf.promise();
    bool ready = false;
    switch (p.kind) {
        case Routine::WaitKind::Seconds:
            ready = frameCount_ > p.waitFrame && time_ - p.waitStart >= p.waitAmount;
            break;
        case Routine::WaitKind::Realtime:
            ready = frameCount_ > p.waitFrame && realtime_ - p.waitStart >= p.waitAmount;
            break;
        case Routine::WaitKind::Frame:
            ready = frameCount_ > p.waitFrame;
            break;
        case Routine::WaitKind::Until:
            ready = frameCount_ > p.waitFrame && (!p.until || p.until());
            break;
        case Routine::WaitKind::None:
        case Routine::WaitKind::Child:
            ready = true;
            break;
    }
    if (!ready) return false;
    RoutineId id = e.id;
    Routine::Handle root = e.root;
    Routine::Handle h = leaf;
    ++routineDepth_;
    for (;;) {
        h.promise().kind = Routine::WaitKind::None;
        h.resume();
        if (!h.done() || h == root) break;
        // A finished child hands control back to its parent in the same step.
        Routine::Handle parent = h.promise().parent;
        if (!parent) break;
        parent.promise().child = {};
        h = parent;
        // Stop if the routine was killed by the step that just ran.
        bool killed = false;
        for (auto& x : routines_)
            if (x.id == id) killed = x.killed;
        if (killed) break;
    }
    --routineDepth_;
    return true;
}

void Engine::runRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        if (routines_[i].killed || routines_[i].root.done()) continue;
        RoutineEntry e = routines_[i];
        resumeEntry(e);
    }
    sweepRoutines();
}

void Engine::sweepRoutines() {
    if (routineDepth_ > 0) return;
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](RoutineEntry& e) {
        if (e.killed || e.root.done()) {
            e.root.destroy();
            return true;
        }
        return false;
    });
    routines_.erase(it, routines_.end());
}

// ---------------------------------------------------------------- destroys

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
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            killRoutinesOf(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (c->awoken_) c->onDestroy();
    for (GameObject* o : tree)
        for (auto& m : modules_) m->objectDestroyed(*o);
    if (GameObject* p = obj->transform_.parent_) {
        auto& sib = p->transform_.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
        obj->transform_.parent_ = nullptr;
    }
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            CompSlot& cs = compSlots_[c->slot_];
            cs.comp = nullptr;
            ++cs.gen;
            freeCompSlots_.push_back(c->slot_);
        }
        auto it = std::find(order_.begin(), order_.end(), o);
        if (it != order_.end()) *it = nullptr;
        ObjSlot& s = objSlots_[o->slot_];
        ++s.gen;
        freeObjSlots_.push_back(o->slot_);
    }
    // Free after all slots are released (children are owned by their slots too).
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (GameObject* o : tree) doomed.push_back(std::move(objSlots_[o->slot_].obj));
    doomed.clear();
}

void Engine::destroyComponentNow(Component* c) {
    GameObject* o = c->owner_;
    killRoutinesOf(*c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    CompSlot& cs = compSlots_[c->slot_];
    cs.comp = nullptr;
    ++cs.gen;
    freeCompSlots_.push_back(c->slot_);
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::runDestroys() {
    // Destroys that a hook asks for in this step (delay 0) are done in the same step.
    for (int pass = 0; pass < 64; ++pass) {
        bool any = false;
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (Component* c : comps) {
            // Skip components whose object went first.
            bool alive = false;
            if (c->slot_ < compSlots_.size() && compSlots_[c->slot_].comp == c) alive = true;
            if (alive) {
                destroyComponentNow(c);
                any = true;
            }
        }
        std::vector<ObjRef> due;
        std::vector<ObjRef> later;
        for (auto& r : pendingDestroys_) {
            GameObject* o = r.get();
            if (!o) continue;
            (o->destroyAt_ <= time_ ? due : later).push_back(r);
        }
        pendingDestroys_ = std::move(later);
        for (auto& r : due)
            if (GameObject* o = r.get()) {
                destroyNow(o);
                any = true;
            }
        if (!any) break;
    }
}

void Engine::compactOrder() {
    order_.erase(std::remove(order_.begin(), order_.end(), nullptr), order_.end());
}

// ---------------------------------------------------------------- the frame

void Engine::runStarts() {
    for (int pass = 0; pass < 64 && !startQueue_.empty(); ++pass) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& r : queue) {
            Component* c = r.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->destroyPending_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::runUpdates() {
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* o = order_[i];
        if (!o) continue;
        size_t m = o->components_.size();
        for (size_t k = 0; k < m && k < o->components_.size(); ++k) {
            if (!o->activeInHierarchy_) break;
            Component* c = o->components_[k].get();
            if (c->enabled_ && c->started_ && !c->destroyPending_) c->update();
        }
    }
}

void Engine::postToMainThread(std::function<void()> fn) {
    std::lock_guard lock(queueMutex_);
    mainQueue_.push_back(std::move(fn));
}

void Engine::step() {
    double frame = config_.headless ? config_.frameTime : std::min(measured_, config_.maxFrameTime);
    ++frameCount_;
    unscaledDelta_ = static_cast<float>(frame);
    delta_ = static_cast<float>(frame * static_cast<double>(timeScale_));
    time_ += frame * static_cast<double>(timeScale_);
    realtime_ += frame;

    // 1. Platform events, pointer state, then the main-thread queue.
    for (auto& m : modules_) m->beginFrame(*this);
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(queueMutex_);
        queued.swap(mainQueue_);
    }
    for (auto& fn : queued) fn();
    // 2. Start hooks.
    runStarts();
    // 3. Physics.
    if (delta_ > 0.0f)
        for (auto& m : modules_) m->physicsStep(*this, delta_);
    // 4. UI events.
    for (auto& m : modules_) m->uiEvents(*this);
    // 5. Updates.
    runUpdates();
    // 6. Tweens.
    for (auto& m : modules_) m->tweenStep(*this, delta_);
    // 7. Routines and delayed calls.
    runRoutines();
    // 8. Destroys, then a requested scene switch.
    runDestroys();
    sweepRoutines();
    compactOrder();
    if (!pendingScene_.empty() && frameCount_ >= pendingSceneFrame_) switchScene();
    // 9. Drawing.
    for (auto& m : modules_) m->draw(*this);
}

void Engine::run(uint64_t frames) {
    for (uint64_t i = 0; i < frames && !quitRequested_; ++i) step();
}

}  // namespace eng
