#pragma once
// The object table: every live object and component holds a slot, and a handle is its slot's
// index and generation. Releasing a slot bumps its generation before the slot is reused, so an
// old handle reads as gone and never as the slot's next occupant.
//
// Scene objects are kept in creation order too (updates, finds and scene unloads walk that list).
// A released object leaves a hole rather than shifting the list, so a walk that is under way when
// an object goes keeps its place; compact() closes the holes between walks. Template objects go to
// a list of their own, so no walk over the scene ever meets them.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class GameObject;
class Component;

class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    ~ObjectTable();

    // Takes a slot and the next creation serial; the object's prototype flag says which list it joins.
    GameObject* insert(std::unique_ptr<GameObject> obj);
    // Takes a slot and appends the component to its owner's list; no hook runs.
    Component* attach(GameObject& owner, std::unique_ptr<Component> c);

    GameObject* resolve(uint32_t index, uint32_t gen) const {
        if (index >= objSlots_.size()) return nullptr;
        const ObjSlot& s = objSlots_[index];
        return s.gen == gen ? s.obj.get() : nullptr;
    }
    Component* resolveComponent(uint32_t index, uint32_t gen) const {
        if (index >= compSlots_.size()) return nullptr;
        const CompSlot& s = compSlots_[index];
        return s.gen == gen ? s.comp : nullptr;
    }
    // True while the component's slot is still its own (its object may have gone first).
    bool holds(const Component& c) const;

    // Releases the component's slot and removes it from its owner, which frees it.
    void detach(Component& c);
    // Releases the slots of every object of the tree and of their components, then frees them.
    // All slots go before any object is freed: children are owned by their own slots.
    void releaseTree(const std::vector<GameObject*>& tree);
    void compact();
    // Frees every object, scene and template alike (the engine is going away).
    void clear();

    // Live scene objects in creation order; released ones read nullptr until the next compact().
    const std::vector<GameObject*>& order() const { return order_; }
    // The live scene objects in it, without counting (a soak or a benchmark asks every frame).
    size_t liveCount() const { return live_; }

private:
    struct ObjSlot {
        std::unique_ptr<GameObject> obj;
        uint32_t gen = 1;
    };
    struct CompSlot {
        Component* comp = nullptr;
        uint32_t gen = 1;
    };

    void releaseComponentSlot(const Component& c);

    std::vector<ObjSlot> objSlots_;
    std::vector<uint32_t> freeObjSlots_;
    std::vector<CompSlot> compSlots_;
    std::vector<uint32_t> freeCompSlots_;
    std::vector<GameObject*> order_;
    std::vector<GameObject*> prototypes_;
    uint64_t nextSerial_ = 1;
    size_t live_ = 0;
    static constexpr size_t kNoHole = static_cast<size_t>(-1);
    size_t firstHole_ = kNoHole;  // the lowest place in order_ released since the last compact()
};

}  // namespace eng
