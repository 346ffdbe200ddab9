#include "engine/core/Engine.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"

namespace eng {

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
    previous_ = current_;
    current_ = this;
    measured_ = config_.frameTime;
}

Engine::~Engine() {
    Engine* saved = current_;
    current_ = this;
    // Free the frames of routines first: they may hold handles that read the object tables.
    routines_.destroyAll();
    objects_.clear();
    modules_.clear();
    current_ = saved == this ? previous_ : saved;
}

void Engine::noEngine() {
    log::error("no engine is running");
    std::terminate();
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
    owner.hadRoutines_ = true;
    return routines_.start(owner, routine.release());
}

void Engine::stopRoutine(Component& owner, RoutineId id) { routines_.stop(owner, id); }

void Engine::stopAllRoutines(Component& owner) {
    if (owner.hadRoutines_) routines_.stopAllOf(owner);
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
            startIfDue(*c);
        }
    }
}

// A queued component starts once, when it is switched on in an active object and not on its way
// out; the queue step and an early start share this one test.
void Engine::startIfDue(Component& c) {
    if (c.started_ || c.destroyPending_ || !c.enabled_ || !c.owner_->activeInHierarchy_) return;
    c.started_ = true;
    c.owner_->noteUpdateState(c);
    c.start();
}

void Engine::startNow(GameObject& obj) {
    std::vector<Ref<Component>> comps;
    for (auto& c : obj.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (c && c->startQueued_) startIfDue(*c);
    }
}

// Inline in the walk below, its only caller: a call for each of thousands of objects a frame
// costs about as much as the walk over one object's mask.
[[gnu::always_inline]] inline void Engine::updateObject(GameObject& o) {
    const size_t m = o.components_.size();
    // Most components never update (colliders, renderers, rectangles): the walk goes from one set
    // bit of the mask to the next. The mask is read afresh after each update, which may have
    // switched a later component on or off; from the 64th component on, every one is read.
    // A set bit says all that the component's flags would (see updateMask_), so a marked one
    // updates without them being read again.
    for (size_t k = 0; k < m;) {
        const bool marked = k < GameObject::kMaskBits;
        if (marked) {
            k = GameObject::nextMarked(o.updateMask_, k);
            if (k == GameObject::kNoneMarked) {
                k = GameObject::kMaskBits;
                continue;
            }
            if (k >= m) break;
        }
        if (k >= o.components_.size() || !o.activeInHierarchy_) break;
        Component* c = o.components_[k].get();
        if (marked || (c->enabled_ && c->started_ && !c->destroyPending_ && c->type().updates)) c->update();
        ++k;
    }
}

void Engine::runUpdates() {
    const auto& order = objects_.order();
    size_t n = order.size();
    // The walk is bound by memory more than by work: most objects' lines are cold when their
    // turn comes. So a few turns ahead the objects' first three lines are fetched (flags, update
    // mask, transform and its turns), then the component lists of those with something to update,
    // then the components that update, while this one's updates run.
    constexpr size_t kObjectsAhead = 16, kListsAhead = 8, kComponentsAhead = 4;
    for (size_t i = 0; i < n; ++i) {
        if (i + kObjectsAhead < n)
            if (const GameObject* ahead = order[i + kObjectsAhead]) ahead->prefetch(GameObject::kUpdateLines);
        if (i + kListsAhead < n)
            if (const GameObject* ahead = order[i + kListsAhead]; ahead && ahead->updateMask_)
                __builtin_prefetch(ahead->components_.data());
        if (i + kComponentsAhead < n)
            if (const GameObject* ahead = order[i + kComponentsAhead]; ahead && ahead->updateMask_) {
                const size_t m = ahead->components_.size();
                const uint64_t mask = ahead->updateMask_;
                for (size_t k = GameObject::nextMarked(mask, 0); k < m; k = GameObject::nextMarked(mask, k + 1))
                    __builtin_prefetch(ahead->components_[k].get());
            }
        // A third of the objects have nothing to update (the holders of the shots' patterns, the
        // parts that effects carry): no bit set and no component past the mask's reach.
        if (GameObject* o = order[i]; o && (o->updateMask_ || o->components_.size() > GameObject::kMaskBits)) updateObject(*o);
    }
}

void Engine::runRoutines() {
    routines_.resumeDue({frameCount_, time_, realtime_});
    routines_.sweep();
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

    // Input first, so that everything after it sees this frame's pointer; the queue after the
    // modules, so that ad and attribution events posted from elsewhere act in this frame even
    // when the time scale is 0.
    for (auto& m : modules_) m->beginFrame(*this);
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(queueMutex_);
        queued.swap(mainQueue_);
    }
    for (auto& fn : queued) fn();
    // Before physics and updates, so that an object created since the last frame has started
    // before its first contact or update; it runs at time scale 0 as well, or a paused game could
    // never start the objects that its pause panel makes.
    runStarts();
    // Contacts before updates, so that an update sees this frame's hits; nothing moves at time
    // scale 0, so no contact can begin or end then.
    if (delta_ > 0.0f)
        for (auto& m : modules_) m->physicsStep(*this, delta_);
    // Clicks and drags before updates, so that a handler's change is in place for them; also at
    // time scale 0, or nothing could be tapped on a paused game.
    for (auto& m : modules_) m->uiEvents(*this);
    runUpdates();
    // Tweens after the updates write their targets, so that a tween's value is the one drawn.
    for (auto& m : modules_) m->tweenStep(*this, delta_);
    // Routines after the tweens: a tween and a wait of one length, started together, end in the
    // same frame with the tween's last value already in place when the routine goes on.
    runRoutines();
    // Destroys near the end, so that every step of this frame could still reach an object that
    // falls due now; freed routines go once nothing can resume them, and the holes that the
    // destroys left in the creation order are closed before the next walk.
    runDestroys();
    routines_.sweep();
    objects_.compact();
    // A scene switch after the destroys, at a frame boundary: no step of this frame ever sees
    // half of the old scene gone.
    if (!pendingScene_.empty() && frameCount_ >= pendingSceneFrame_) switchScene();
    // Drawing last, so that the picture shows the frame as it ends.
    for (auto& m : modules_) m->draw(*this);
}

void Engine::run(uint64_t frames) {
    for (uint64_t i = 0; i < frames && !quitRequested_; ++i) step();
}

}  // namespace eng
