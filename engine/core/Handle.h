#pragma once
// Weak handles: index + generation. A handle to a destroyed object or component reads as gone;
// reading a gone handle is never undefined behaviour, it just gives nullptr.
#include <cstdint>
#include <type_traits>

namespace eng {

class GameObject;
class Component;

constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

GameObject* resolveObject(uint32_t index, uint32_t gen);
Component* resolveComponent(uint32_t index, uint32_t gen);

struct ObjRef {
    uint32_t index = kNoIndex;
    uint32_t gen = 0;

    ObjRef() = default;
    ObjRef(const GameObject* obj);  // NOLINT: a handle is made from an object freely
    GameObject* get() const { return index == kNoIndex ? nullptr : resolveObject(index, gen); }
    GameObject* operator->() const { return get(); }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool operator==(const ObjRef& o) const { return index == o.index && gen == o.gen; }
    void reset() { *this = ObjRef(); }
};

uint32_t componentIndex(const Component* c);
uint32_t componentGen(const Component* c);

template <class T>
struct Ref {
    uint32_t index = kNoIndex;
    uint32_t gen = 0;

    Ref() = default;
    Ref(const T* c) {  // NOLINT
        if (c) {
            index = componentIndex(c);
            gen = componentGen(c);
        }
    }
    T* get() const {
        if (index == kNoIndex) return nullptr;
        return static_cast<T*>(resolveComponent(index, gen));
    }
    T* operator->() const { return get(); }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool operator==(const Ref& o) const { return index == o.index && gen == o.gen; }
    void reset() { *this = Ref(); }
};

}  // namespace eng
