#pragma once
// Components: small classes with public tunable fields, attached to objects.
//
// Hooks, in the order the engine calls them:
// - awake(): the create hook. Runs inside addComponent and inside the copy call that creates the
//   component, if its object is active in the hierarchy; otherwise at the object's first
//   activation. When a scene is built, every awake runs after the builder has made all objects.
// - start(): once, before the first update, in the start step of the next frame (also when the
//   time scale is 0); only while the component is enabled and its object active.
// - update(): every frame while enabled, started and active.
// - onEnable()/onDisable(): when the component or its object is switched on or off.
// - onDestroy(): when the object or component is removed, after onDisable.
// - onTriggerEnter/Stay/Exit(other): trigger contacts of the colliders on this object.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class RefRemap;

class Component {
public:
    Component() = default;
    // A copy (template clone) takes the tunable fields and the enabled flag, none of the engine state.
    Component(const Component& o) : enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T>
    T* getComponent() const;

    // Hooks.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerStay(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    // After a template copy: point references into the source tree at the copy's objects.
    virtual void remapRefs(const RefRemap& /*remap*/) {}

    virtual std::unique_ptr<Component> clone() const = 0;

    // Routines and delayed calls (see Routine.h).
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Calls fn after delay scaled seconds, on this component's clock (ends with the component like a routine).
    RoutineId invoke(std::function<void()> fn, float delay);

private:
    friend class Engine;
    friend class GameObject;
    friend uint32_t componentIndex(const Component* c);
    friend uint32_t componentGen(const Component* c);

    GameObject* owner_ = nullptr;
    uint32_t slot_ = kNoIndex;
    uint32_t gen_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool enabledCalled_ = false;
};

// Components derive from ComponentOf<Self> so that clone() is their copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace eng
