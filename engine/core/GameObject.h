#pragma once
// An object: name, tag, active flag, transform and components.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;

class alignas(64) GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return *engine_; }
    ObjRef ref() const { return ObjRef(this); }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) {
        tag_ = std::move(t);
        ++contactRevision_;
    }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching off stops updates, ends the routines on the object and its children, and ends
    // their trigger contacts. Switching on resumes updates (not routines); the first activation
    // runs the create and start hooks that had not run.
    void setActive(bool on);

    // A template (prototype) object: never updated, found, drawn or touched by physics.
    bool isPrototype() const { return prototype_; }
    // Set when destroy() has been called; the object lives on to the end of the frame it falls due.
    bool destroyPending() const { return destroyAt_ >= 0.0; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = componentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (GameObject* ch : transform_.children())
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->transform_.parentObject())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes when the tag changes or a component is added: what the object hears in contacts,
    // and how others hear it, may have changed.
    uint32_t contactRevision() const { return contactRevision_; }
    uint64_t serial() const { return serial_; }

    // The frame's walks fetch an object's first cache lines a few turns ahead of it: the update
    // walk three (the components, the flags, the update mask and the transform with its turns),
    // physics two (the transform's placement). They follow the order of the fields below.
    static constexpr size_t kUpdateLines = 3, kPlacementLines = 2;
    void prefetch(size_t lines) const { prefetchLines(this, lines); }
    // Asks for `lines` cache lines from p.
    static void prefetchLines(const void* p, size_t lines) {
        const char* at = static_cast<const char*>(p);
        for (size_t i = 0; i < lines; ++i) __builtin_prefetch(at + i * kCacheLine);
    }
    static constexpr size_t kCacheLine = 64;

    // The walks over a mask of the components list (bit k: the k-th component, such as
    // updateMask_ below): the first index at or after k whose bit is set, or kNoneMarked.
    // Components from the kMaskBits-th on have no bit, so a walk reads them one by one.
    static constexpr size_t kMaskBits = 64, kNoneMarked = SIZE_MAX;
    static size_t nextMarked(uint64_t mask, size_t k) {
        const uint64_t rest = k < kMaskBits ? mask >> k : 0;
        return rest == 0 ? kNoneMarked : k + static_cast<size_t>(std::countr_zero(rest));
    }

private:
    friend class Engine;
    friend class Component;
    friend class ObjectTable;
    friend class Transform;
    friend GameObject* resolveObject(uint32_t, uint32_t);
    friend struct ObjRef;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
        for (const auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = componentAs<T>(c.get())) out.push_back(t);
        for (GameObject* ch : transform_.children()) ch->collectInChildren<T>(out, includeInactive);
    }
    void refreshHierarchyActive(bool parentActive);
    // Keeps updateMask_ true to a component's flags after one of them changed, or after the list did.
    void noteUpdateState(const Component& c);
    void recountUpdates();

    // What the frame's walks read of every object comes first, in the first two cache lines:
    // the components and the flags for the update walk, the transform for movers and physics.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool prototype_ = false;
    bool persistent_ = false;
    uint32_t contactRevision_ = 0;
    // Bit k set: the k-th component is started, enabled, not being destroyed and has an update,
    // so the update walk passes over the others without reading them. Components past the 64th
    // have no bit and are always read.
    uint64_t updateMask_ = 0;
    Engine* engine_;
    uint32_t slot_ = kNoIndex;
    uint32_t gen_ = 0;
    uint32_t orderAt_ = kNoIndex;  // its place in the object table's creation order
    Transform transform_;
    uint64_t serial_ = 0;
    double destroyAt_ = -1.0;
    uint64_t destroyOrder_ = 0;  // the engine's count of destroy calls at the first one for it
    std::string name_;
    std::string tag_ = "Untagged";
};

// Defined here, not beside the engine, so that any file that sees GameObject can call them
// (a template only declared would compile and then fail to link in optimised builds).
template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

inline Transform& Component::transform() const { return owner_->transform(); }

// Maps objects of a template tree to those of its copy (see Component::remapRefs).
class RefRemap {
public:
    ObjRef operator()(ObjRef source) const;
    template <class T>
    Ref<T> operator()(Ref<T> source) const {
        T* c = source.get();
        if (!c) return source;
        Component* mapped = map(static_cast<Component*>(c));
        return Ref<T>(static_cast<T*>(mapped));
    }
    Component* map(Component* source) const;

private:
    friend class Engine;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
    std::vector<std::pair<const Component*, Component*>> compPairs_;
};

}  // namespace eng
