#include "engine/core/ObjectTable.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// The most recently freed slot first, else a new one at the end.
template <class Slot>
uint32_t takeSlot(std::vector<Slot>& slots, std::vector<uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    slots.push_back({});
    return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace

ObjectTable::~ObjectTable() = default;

GameObject* ObjectTable::insert(std::unique_ptr<GameObject> obj) {
    const uint32_t slot = takeSlot(objSlots_, freeObjSlots_);
    GameObject* raw = obj.get();
    raw->slot_ = slot;
    raw->gen_ = objSlots_[slot].gen;
    raw->serial_ = nextSerial_++;
    objSlots_[slot].obj = std::move(obj);
    if (raw->prototype_) {
        prototypes_.push_back(raw);
    } else {
        raw->orderAt_ = static_cast<uint32_t>(order_.size());
        order_.push_back(raw);
        ++live_;
    }
    return raw;
}

Component* ObjectTable::attach(GameObject& owner, std::unique_ptr<Component> c) {
    const uint32_t slot = takeSlot(compSlots_, freeCompSlots_);
    Component* raw = c.get();
    raw->owner_ = &owner;
    raw->slot_ = slot;
    raw->gen_ = compSlots_[slot].gen;
    compSlots_[slot].comp = raw;
    owner.components_.push_back(std::move(c));
    return raw;
}

bool ObjectTable::holds(const Component& c) const { return c.slot_ < compSlots_.size() && compSlots_[c.slot_].comp == &c; }

void ObjectTable::releaseComponentSlot(const Component& c) {
    CompSlot& cs = compSlots_[c.slot_];
    cs.comp = nullptr;
    ++cs.gen;
    freeCompSlots_.push_back(c.slot_);
}

void ObjectTable::detach(Component& c) {
    releaseComponentSlot(c);
    GameObject& owner = *c.owner_;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // frees c
    owner.recountUpdates();
}

void ObjectTable::releaseTree(const std::vector<GameObject*>& tree) {
    for (GameObject* o : tree) {
        for (auto& c : o->components_) releaseComponentSlot(*c);
        // By its place in the order, not by a search: a crowded frame destroys hundreds.
        if (o->orderAt_ < order_.size() && order_[o->orderAt_] == o) {
            order_[o->orderAt_] = nullptr;
            firstHole_ = std::min<size_t>(firstHole_, o->orderAt_);
            --live_;
        }
        ++objSlots_[o->slot_].gen;
        freeObjSlots_.push_back(o->slot_);
    }
    // In the tree's order, each freed from its own slot (a freed object frees none of the others).
    for (GameObject* o : tree) objSlots_[o->slot_].obj.reset();
}

void ObjectTable::compact() {
    // Everything before the first hole keeps its place: most frames release nothing, or only
    // some of the newest objects.
    if (firstHole_ >= order_.size()) return;
    size_t kept = firstHole_;
    for (size_t k = firstHole_; k < order_.size(); ++k) {
        GameObject* o = order_[k];
        if (!o) continue;
        o->orderAt_ = static_cast<uint32_t>(kept);
        order_[kept++] = o;
    }
    order_.resize(kept);
    firstHole_ = kNoHole;
}

void ObjectTable::clear() {
    objSlots_.clear();
    order_.clear();
    firstHole_ = kNoHole;
    live_ = 0;
    prototypes_.clear();
}

}  // namespace eng
