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
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class RefRemap;

// A component class's type key. Looking a component up by class walks these few links instead of
// asking the RTTI, which cost a third of a busy frame. Each class that derives through
// ComponentOf or ComponentBase has one; `base` is the nearest keyed class it derives from.
struct ComponentType {
    const ComponentType* base = nullptr;
    // The contact hooks (ContactHook bits) that the class or a class between it and Component
    // overrides, so that the physics stage calls, and tests shapes for, only those who listen.
    uint8_t contactHooks = 0;
    // Whether it overrides update(): the frame's update walk passes over the rest (colliders,
    // renderers, UI rectangles) without a call.
    bool updates = true;
};

enum ContactHook : uint8_t { kEnterHook = 1, kStayHook = 2, kExitHook = 4 };

// Whose contacts a component's hooks act on, by the other object's tag.
struct ContactTags {
    bool all = true;                     // every tag
    std::vector<std::string_view> tags;  // otherwise only these; none: no contact at all
    static ContactTags only(std::vector<std::string_view> t) { return {false, std::move(t)}; }
};

class Component {
public:
    // The nearest class with its own type key (every keyed class names itself).
    using KeyedAs = Component;

    Component() = default;
    // A copy (template clone) takes the tunable fields and the enabled flag, none of the engine state.
    Component(const Component& o) : enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    // Defined beside GameObject: every mover asks for its transform each frame.
    inline Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Set when destroy() has been called; lookups pass over it from then on.
    bool destroyPending() const { return destroyPending_; }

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
    // A component whose contact hooks return at once for most tags names the tags it acts on, so
    // that the physics stage drops the pairs nobody hears before it tests their shapes. Read when
    // its object's collider joins the world, and again after a component is added to the object
    // or its tag changes.
    virtual ContactTags contactTags() const { return {}; }
    // After a template copy: point references into the source tree at the copy's objects.
    virtual void remapRefs(const RefRemap& /*remap*/) {}

    virtual std::unique_ptr<Component> clone() const = 0;

    // The key of the component's own class (see ComponentBase).
    virtual const ComponentType& componentType() const;
    const ComponentType& type() const {
        if (!type_) type_ = &componentType();
        return *type_;
    }
    // Whether the component is of the keyed class `t` or of a class derived from it.
    bool isA(const ComponentType& t) const {
        for (const ComponentType* k = &type(); k; k = k->base)
            if (k == &t) return true;
        return false;
    }

    // Routines and delayed calls (see Routine.h).
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Calls fn after delay scaled seconds, on this component's clock (ends with the component like a routine).
    RoutineId invoke(std::function<void()> fn, float delay);

private:
    friend class Engine;
    friend class ObjectTable;
    friend class GameObject;
    friend uint32_t componentIndex(const Component* c);
    friend uint32_t componentGen(const Component* c);

    GameObject* owner_ = nullptr;
    mutable const ComponentType* type_ = nullptr;
    uint32_t slot_ = kNoIndex;
    uint32_t gen_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyPending_ = false;
    bool enabledCalled_ = false;
    // Set when it first starts a routine: switching off the many that never did (shots, effects)
    // then skips the look through every running routine.
    bool hadRoutines_ = false;
};

// The contact hooks a class overrides, read from the types of its hook members: one that nobody
// overrode is still Component's own.
template <class T>
constexpr uint8_t contactHooksOf() {
    using Hook = void (Component::*)(GameObject&);
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Hook>) hooks |= kEnterHook;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), Hook>) hooks |= kStayHook;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), Hook>) hooks |= kExitHook;
    return hooks;
}

template <class T>
constexpr bool updatesOf() {
    return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
}

template <class T>
inline constexpr ComponentType kComponentTypeOf{&kComponentTypeOf<typename T::KeyBase>, contactHooksOf<T>(), updatesOf<T>()};
template <>
inline constexpr ComponentType kComponentTypeOf<Component>{nullptr, 0, false};

// A class with a type key of its own: true for Component and every class that derives through
// ComponentBase; false for interfaces and for classes that skipped it.
template <class T>
constexpr bool keyedComponent() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return std::is_same_v<typename T::KeyedAs, T>;
    } else {
        return false;
    }
}

// A component as T, or null: dynamic_cast's answer, from the type keys where T has one.
template <class T>
T* componentAs(Component* c) {
    if constexpr (keyedComponent<T>()) {
        return c->isA(kComponentTypeOf<T>) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
template <class T>
const T* componentAs(const Component* c) {
    return componentAs<T>(const_cast<Component*>(c));
}

// Abstract component classes derive from ComponentBase<Self, Base> to get a type key.
template <class Derived, class Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;
    using KeyedAs = Derived;
    using KeyBase = typename Base::KeyedAs;
    const ComponentType& componentType() const override { return kComponentTypeOf<Derived>; }
};

// Components derive from ComponentOf<Self> so that clone() is their copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public ComponentBase<Derived, Base> {
public:
    using ComponentBase<Derived, Base>::ComponentBase;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace eng
