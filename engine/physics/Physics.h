#pragma once
// The physics module: trigger contacts between colliders, and ray casts. Add it to the engine
// once: engine.addModule<eng::Physics>().
//
// The contract, which the game's timings rely on:
// - The physics stage (after the start hooks, before the UI events and the updates) moves every
//   collider to its object's world transform, finds the touching pairs, then reports them, all
//   after the overlaps are found and never from inside a Box2D call. It is skipped while the time
//   scale is 0, so nothing begins, stays or ends by overlap while the game is paused; contacts
//   resume on the first step after.
// - For each touching pair, each side's object gets its own call with the other side's object:
//   onTriggerEnter in the first step the pair touches, onTriggerStay in every later step while it
//   still touches, onTriggerExit in the first step it does not. Within a step: the exits, then
//   the enters, then the stays; pairs in the order their colliders joined the world (older first).
// - Every component of the collider's object is called, enabled or not (a switched-off component
//   may switch itself on when touched); only that object, never its parents or children.
// - Before each call both sides are checked: when an earlier call destroyed or switched off
//   either side, the calls that depended on it are skipped.
// - A contact also ends when one side's collider leaves the world: its object is switched off or
//   destroyed, or the collider is disabled or destroyed. Only the side that stays gets the exit,
//   and only if it had the enter; the side going away gets none. The exit is queued and reported
//   at the next stage of the frame (also while paused); for a destroy, right after the destroyed
//   objects' own hooks, while they still exist, so the side that stays is told which object went.
// - Pairs of colliders on one object are never reported; a parent's and its child's are.
// - Only listeners are called: components that override the hook (Component::type()). A pair
//   that no component on either side listens to (by its hooks and its contactTags()) is not even
//   tested; so when a listener joins an object later, or its tags change, its existing overlaps
//   begin at the next step as new pairs, with an enter for both sides.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace eng {

class Collider;

struct RaycastHit {
    ObjRef object;
    std::string tag;
    Ref<Collider> collider;
    float distance = 0.0f;
};

// Returns true for a collider that the ray passes through.
using RayFilter = std::function<bool(const Collider&)>;

class Physics : public Module {
public:
    Physics();
    ~Physics() override;

    // The module of an engine; null, with one log line, when it was never added.
    static Physics* of(Engine& engine);
    static Physics* current();

    // The first collider along the ray from origin within maxDistance (direction need not be unit
    // length), read at the colliders' current transforms. Colliders that contain the origin are
    // not hit, nor those that `ignore` returns true for. Ties go to the older collider.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                      const RayFilter& ignore = {});

    void attached(Engine& engine) override;
    void beginFrame(Engine&) override;
    void physicsStep(Engine&, float dt) override;
    void uiEvents(Engine&) override;
    void tweenStep(Engine&, float dt) override;
    void draw(Engine&) override;
    void objectDestroyed(GameObject&) override;

private:
    friend class Collider;
    struct World;

    void add(Collider& c);
    void remove(Collider& c);
    void forget(Collider& c);
    void deliverExits();

    std::unique_ptr<World> world_;
};

}  // namespace eng
