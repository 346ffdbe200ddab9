// The engine's scenes: registered builders, load requests, and the switch at the end of a frame.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Registering a name again replaces its builder.
void Engine::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::sceneNames() const { return namesOf(scenes_); }

bool Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log::error(str("loadScene: unknown scene '", name, "'; ignored"));
        return false;
    }
    // A request for the scene already pending can only bring the switch forward: loadSceneAsync in
    // frame 10 stores 11, and loadScene in that same frame lowers it to 10.
    if (pendingScene_ == name) {
        pendingSceneFrame_ = std::min(pendingSceneFrame_, frameCount_);
        return true;
    }
    // A different name replaces the pending one, so the last request wins.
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
    // The request is taken out and cleared before any hook runs, so a load that a hook asks for
    // during the unload stays pending.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (auto& m : modules_) m->sceneUnloading(*this);
    // Roots are gathered as handles first, because destroyNow changes the object table and its
    // hooks may destroy another root, whose handle then gives null.
    std::vector<ObjRef> roots;
    for (GameObject* o : objects_.order())
        if (o && !o->transform_.parent_ && !o->persistent_) roots.emplace_back(o);
    for (auto& r : roots)
        if (GameObject* o = r.get()) destroyNow(o);
    objects_.compact();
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
    // Every create hook runs before the first enable hook. The second loop's activateComponent
    // finds awoken_ set and goes on to the enable hook and start queue.
    for (auto& r : awakes)
        if (Component* c = r.get()) awakeComponent(*c);
    // Checked afresh, since a create hook may have destroyed a component or switched its object
    // off.
    for (auto& r : awakes)
        if (Component* c = r.get())
            if (!c->destroyPending_ && c->owner_->activeInHierarchy_) activateComponent(*c);
}

}  // namespace eng
