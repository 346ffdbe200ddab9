#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Proxy.h"
#include "engine/physics/RadixSort.h"
#include "engine/physics/ShapeTest.h"
#include "engine/physics/SweepAndPrune.h"

namespace eng {

namespace {

enum class Contact { Enter, Stay, Exit };

// One side of a report: the object and its handle.
struct Party {
    GameObject* object;
    ObjRef handle;
};

uint8_t hookOf(Contact kind) { return kind == Contact::Enter ? kEnterHook : kind == Contact::Stay ? kStayHook : kExitHook; }

// Calls the hook on every component of self (those a hook adds wait for the next report). A hook
// may free either object (only a destroy does, and the module hears of each through
// objectDestroyed): then both are looked up again. Who overrides the hook is read from `heard`
// (the proxy's mask) while the component list stays as it was when the report began, so the
// components that do not listen are never read; once a hook adds or takes away a component, the
// rest of the report asks each component again.
void tell(Engine& engine, const uint64_t& freed, Party self, uint64_t heard, Contact kind, Party other) {
    const uint8_t hook = hookOf(kind);
    const uint32_t revision = self.object->contactRevision();
    const size_t n = self.object->components().size();
    uint64_t seen = freed;
    for (size_t i = 0; i < n; ++i) {
        if (freed != seen) {
            seen = freed;
            self.object = engine.resolve(self.handle.index, self.handle.gen);
            other.object = engine.resolve(other.handle.index, other.handle.gen);
            if (!self.object || !other.object) return;
        }
        const auto& list = self.object->components();
        if (i >= list.size()) return;
        // Only the overriding components: the others' hooks do nothing, whatever they are told.
        if (i < GameObject::kMaskBits && list.size() == n && self.object->contactRevision() == revision) {
            // Straight to the next one that listens: nothing happens at the others.
            i = GameObject::nextMarked(heard, i);
            if (i == GameObject::kNoneMarked) {
                i = GameObject::kMaskBits - 1;  // the loop's step takes it to the first without a bit
                continue;
            }
            if (i >= n) return;
        } else if (!(list[i]->type().contactHooks & hook)) {
            continue;
        }
        Component* c = list[i].get();
        switch (kind) {
            case Contact::Enter: c->onTriggerEnter(*other.object); break;
            case Contact::Stay: c->onTriggerStay(*other.object); break;
            case Contact::Exit: c->onTriggerExit(*other.object); break;
        }
    }
}

bool segmentTouchesBox(const b2Vec2& p1, const b2Vec2& p2, const b2AABB& box) {
    float t0 = 0.0f, t1 = 1.0f;
    const float from[2] = {p1.x, p1.y}, delta[2] = {p2.x - p1.x, p2.y - p1.y};
    const float lo[2] = {box.lowerBound.x, box.lowerBound.y}, hi[2] = {box.upperBound.x, box.upperBound.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float ta = (lo[axis] - from[axis]) / delta[axis];
        float tb = (hi[axis] - from[axis]) / delta[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Asks for every cache line of a value that is about to be read (it may straddle one more).
template <class T>
void prefetchWhole(const T& value) {
    GameObject::prefetchLines(&value, (sizeof(T) + GameObject::kCacheLine - 1) / GameObject::kCacheLine);
    __builtin_prefetch(reinterpret_cast<const char*>(&value) + sizeof(T) - 1);
}

// A ray longer than this is cut to it, so that an endless ray still has a finite end point.
constexpr float kFarthestRay = 1.0e6f;
constexpr int kMaxExitPasses = 64;

}  // namespace

struct Physics::World {
    struct Side {
        uint32_t slot = 0;
        uint32_t serial = 0;
    };
    // A pair of touching colliders. A is the one that joined the world first.
    struct Pair {
        uint64_t key = 0;  // A's serial in the high half: pairs sort by the age of their colliders
        uint32_t slotA = 0, slotB = 0;
        uint8_t entered = 0;  // bit 0: A had its enter, bit 1: B had
        bool fresh = false;   // began in this step
        bool dead = false;    // a side left the world since this step; its exit was queued
        Side a() const { return {slotA, static_cast<uint32_t>(key >> 32)}; }
        Side b() const { return {slotB, static_cast<uint32_t>(key)}; }
    };
    struct Ended {
        Side a, b;
        ObjRef objA, objB;
        uint8_t entered = 0;
    };
    struct PendingExit {
        Side to;
        ObjRef other;
    };

    // By slot: the bookkeeping, what the overlap tests read, and the boxes' polygons.
    std::vector<Proxy> proxies;
    std::vector<Placed> placed;
    std::vector<b2PolygonShape> boxes;
    std::vector<uint32_t> freeSlots;
    // Serials order pairs and events; a 32-bit count lasts billions of colliders.
    uint32_t nextSerial = 1;
    SweepAndPrune sweep;
    TagBits tagBits;

    // This step's touching pairs as the sweep finds them, kept small for the sort.
    struct Found {
        uint64_t key;
        uint32_t slotA, slotB;
    };
    std::vector<Pair> touching, next;
    std::vector<Found> found;
    RadixSort<Found> foundSort;
    std::vector<Ended> ended;
    // Indices into `touching` by slot, so that a leaving collider finds its pairs; built when the
    // first collider leaves after the pairs changed, so a step in which none leaves builds none.
    std::vector<uint32_t> pairStart, pairIndex;
    bool pairsIndexed = false;
    std::vector<PendingExit> exits;
    // Which tags anyone of a tag listens to, gathered by the sync, so that whole groups that
    // nobody hears are skipped.
    uint64_t groupHears[SweepAndPrune::kGroups] = {};
    uint64_t freed = 0;  // objects freed so far

    bool registered(Side s) const {
        return s.serial != 0 && s.slot < proxies.size() && proxies[s.slot].serial == s.serial;
    }
    Party party(Side s) const { return {proxies[s.slot].object, proxies[s.slot].handle}; }

    Engine* engine = nullptr;

    void tell(Side self, Contact kind, Party other) {
        Proxy& p = proxies[self.slot];
        eng::tell(*engine, freed, {p.object, p.handle}, p.listeners(hookOf(kind)), kind, other);
    }
    void tell(Side self, Contact kind, Side other) { tell(self, kind, party(other)); }
    // The other side may have left the world (its exit is reported after it left): found by handle.
    void tell(Side self, Contact kind, ObjRef other) {
        if (GameObject* o = engine->resolve(other.index, other.gen)) tell(self, kind, Party{o, other});
    }

    void sync();
    void syncList(std::vector<SweepAndPrune::Entry>& entries);
    void findTouching();
    void sortFound();
    void mergePairs();
    void indexPairs();
    void endPairsOf(Side leaving, ObjRef leavingObject);
};

// ---------------------------------------------------------------- the step

// Every collider moves to its object's transform; those that left the world drop out of the sweep.
void Physics::World::sync() {
    for (uint64_t& h : groupHears) h = 0;
    sweep.forEachList([this](std::vector<SweepAndPrune::Entry>& entries) { syncList(entries); });
}

void Physics::World::syncList(std::vector<SweepAndPrune::Entry>& entries) {
    constexpr float far = std::numeric_limits<float>::infinity();
    const size_t n = entries.size();
    // In the sweep's order the slots come at random, and so do their objects: both are fetched
    // a few entries ahead, the slot first, then the object's lines and the collider it names.
    constexpr size_t kSlotsAhead = 16, kObjectsAhead = 8;
    for (size_t i = 0; i < n; ++i) {
        if (i + kSlotsAhead < n) {
            const uint32_t slot = entries[i + kSlotsAhead].slot;
            prefetchWhole(proxies[slot]);
            prefetchWhole(placed[slot]);
        }
        if (i + kObjectsAhead < n) {
            const uint32_t slot = entries[i + kObjectsAhead].slot;
            if (const Proxy& ahead = proxies[slot]; ahead.object) {
                ahead.object->prefetch(GameObject::kPlacementLines);
                GameObject::prefetchLines(ahead.collider, Collider::kSizeLines);
                if (placed[slot].box) prefetchWhole(boxes[slot]);
            }
        }
        SweepAndPrune::Entry& e = entries[i];
        if (!registered({e.slot, e.serial})) {
            e.serial = 0;
            continue;
        }
        Proxy& p = proxies[e.slot];
        Placed& at = placed[e.slot];
        p.listen(tagBits, at);
        p.refresh(at, boxes[e.slot]);
        if (!at.valid) {
            e.x0 = e.x1 = e.y0 = e.y1 = far;
            e.group = SweepAndPrune::kNoGroup;
            continue;
        }
        e.group = at.group;
        groupHears[e.group] |= at.hears;
        const Extent& bounds = p.aabb;
        e.x0 = bounds.x0;
        e.x1 = bounds.x1;
        e.y0 = bounds.y0;
        e.y1 = bounds.y1;
    }
}

void Physics::World::findTouching() {
    found.clear();
    auto meet = [&](size_t ga, size_t gb) { return ((groupHears[ga] >> gb) & 1) || ((groupHears[gb] >> ga) & 1); };
    sweep.sweepGroups(meet, [this](const SweepAndPrune::Entry& a, const SweepAndPrune::Entry& b) {
        const Placed& pa = placed[a.slot];
        const Placed& pb = placed[b.slot];
        if (!pa.valid || !pb.valid || pa.object == pb.object) return;
        // A pair that neither side listens to is never reported, so it need not be found: a
        // listener that comes later sees it begin then.
        if (!((pa.hears >> b.group) & 1) && !((pb.hears >> a.group) & 1)) return;
        if (!shapesTouch(shapeOf(pa, boxes[a.slot]), pa.xf, shapeOf(pb, boxes[b.slot]), pb.xf)) return;
        bool aFirst = a.serial < b.serial;
        const SweepAndPrune::Entry& older = aFirst ? a : b;
        const SweepAndPrune::Entry& newer = aFirst ? b : a;
        found.push_back({(static_cast<uint64_t>(older.serial) << 32) | newer.serial, older.slot, newer.slot});
    });
    sortFound();
}

// Into the order of the pairs' keys. Each serial is taken from the lowest one found, so the key
// packs into the few bits that the live colliders' serials span, in the same order.
void Physics::World::sortFound() {
    if (found.empty()) return;
    uint32_t lowest = std::numeric_limits<uint32_t>::max(), highest = 0;
    for (const Found& f : found) {
        lowest = std::min(lowest, static_cast<uint32_t>(f.key >> 32));
        highest = std::max(highest, static_cast<uint32_t>(f.key));
    }
    const int newerBits = std::bit_width(highest - lowest);
    foundSort.sort(found, [lowest, newerBits](const Found& f) {
        const uint64_t older = static_cast<uint32_t>(f.key >> 32) - lowest;
        const uint64_t newer = static_cast<uint32_t>(f.key) - lowest;
        return (older << newerBits) | newer;
    });
}

// Last step's pairs against this step's: those only in the old list ended, those only in the new
// one began, the rest stay and keep whom they were reported to.
void Physics::World::mergePairs() {
    next.clear();
    ended.clear();
    size_t i = 0, j = 0;
    while (i < touching.size() || j < found.size()) {
        bool oldOnly = j == found.size() || (i < touching.size() && touching[i].key < found[j].key);
        bool newOnly = !oldOnly && (i == touching.size() || found[j].key < touching[i].key);
        if (oldOnly) {
            const Pair& t = touching[i++];
            // A pair whose side left was ended when it left.
            if (t.dead || !registered(t.a()) || !registered(t.b())) continue;
            ended.push_back({t.a(), t.b(), proxies[t.slotA].handle, proxies[t.slotB].handle, t.entered});
            continue;
        }
        Pair p;
        p.key = found[j].key;
        p.slotA = found[j].slotA;
        p.slotB = found[j].slotB;
        ++j;
        p.fresh = newOnly || touching[i].dead;
        p.entered = p.fresh ? 0 : touching[i].entered;
        if (!newOnly) ++i;
        next.push_back(p);
    }
    touching.swap(next);
    pairsIndexed = false;
}

void Physics::World::indexPairs() {
    // Counted by slot and summed, so that each slot's count ends where its run of pairs ends; the
    // pairs then go in from the last, each a step back from its slots' ends, which leaves every
    // run in the pairs' order and pairStart at each run's start, with no second array to fill.
    pairStart.assign(proxies.size() + 1, 0);
    for (const Pair& p : touching) {
        ++pairStart[p.slotA];
        ++pairStart[p.slotB];
    }
    for (size_t s = 1; s < pairStart.size(); ++s) pairStart[s] += pairStart[s - 1];
    pairIndex.resize(2 * touching.size());
    for (uint32_t k = static_cast<uint32_t>(touching.size()); k-- > 0;) {
        pairIndex[--pairStart[touching[k].slotB]] = k;
        pairIndex[--pairStart[touching[k].slotA]] = k;
    }
}

void Physics::World::endPairsOf(Side leaving, ObjRef leavingObject) {
    if (!pairsIndexed) {
        indexPairs();
        pairsIndexed = true;
    }
    if (leaving.slot + 1 >= pairStart.size()) return;
    for (uint32_t n = pairStart[leaving.slot]; n < pairStart[leaving.slot + 1]; ++n) {
        Pair& p = touching[pairIndex[n]];
        if (p.dead) continue;
        bool isA = p.slotA == leaving.slot && p.a().serial == leaving.serial;
        bool isB = p.slotB == leaving.slot && p.b().serial == leaving.serial;
        if (!isA && !isB) continue;
        p.dead = true;
        uint8_t stayingBit = isA ? 2 : 1;
        if (p.entered & stayingBit) exits.push_back({isA ? p.b() : p.a(), leavingObject});
    }
}

// ---------------------------------------------------------------- the module

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

Physics* Physics::of(Engine& engine) {
    Physics* p = engine.module<Physics>();
    if (!p)
        log::once("physics:missing", LogLevel::Error,
                  "no physics module: colliders touch nothing and rays hit nothing (engine.addModule<eng::Physics>())");
    return p;
}

Physics* Physics::current() {
    Engine* e = Engine::currentPtr();
    return e ? of(*e) : nullptr;
}

// Colliders switched on before the module was added join it now.
void Physics::attached(Engine& engine) {
    world_->engine = &engine;
    for (GameObject* o : engine.liveObjects())
        for (Collider* c : o->getComponents<Collider>())
            if (c->isActiveAndEnabled() && !c->inWorld()) add(*c);
}

void Physics::add(Collider& c) {
    World& w = *world_;
    uint32_t slot;
    if (!w.freeSlots.empty()) {
        slot = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(w.proxies.size());
        w.proxies.emplace_back();
        w.placed.emplace_back();
        w.boxes.emplace_back();
    }
    Proxy& p = w.proxies[slot];
    p.reset(&c, w.nextSerial++, w.placed[slot]);
    if (w.nextSerial == 0) w.nextSerial = 1;
    c.physics_ = this;
    c.slot_ = slot;
    c.serial_ = p.serial;
    w.sweep.add(slot, p.serial);
}

void Physics::remove(Collider& c) {
    world_->endPairsOf({c.slot_, c.serial_}, ObjRef(&c.gameObject()));
    forget(c);
}

void Physics::forget(Collider& c) {
    World& w = *world_;
    if (w.registered({c.slot_, c.serial_})) {
        w.proxies[c.slot_].reset(nullptr, 0, w.placed[c.slot_]);
        w.freeSlots.push_back(c.slot_);
    }
    c.physics_ = nullptr;
}

void Physics::physicsStep(Engine&, float) {
    World& w = *world_;
    deliverExits();
    w.sync();
    w.findTouching();
    w.mergePairs();
    // Every report of the step comes after all overlaps are found. Each call may switch things
    // off, so each side is checked again right before its call.
    for (size_t k = 0; k < w.ended.size(); ++k) {
        const World::Ended e = w.ended[k];
        if ((e.entered & 1) && w.registered(e.a)) w.tell(e.a, Contact::Exit, e.objB);
        if ((e.entered & 2) && w.registered(e.b)) w.tell(e.b, Contact::Exit, e.objA);
    }
    for (bool fresh : {true, false}) {
        for (size_t k = 0; k < w.touching.size(); ++k) {
            if (w.touching[k].fresh != fresh) continue;
            for (uint8_t bit : {uint8_t{1}, uint8_t{2}}) {
                World::Pair& p = w.touching[k];
                if (p.dead || (!fresh && !(p.entered & bit))) continue;
                p.entered |= bit;
                World::Side self = bit == 1 ? p.a() : p.b();
                World::Side other = bit == 1 ? p.b() : p.a();
                w.tell(self, fresh ? Contact::Enter : Contact::Stay, other);
            }
        }
    }
    deliverExits();
}

// The exits of colliders that left the world (switched off, disabled, destroyed) are queued when
// they leave, never reported from inside the change, and reported at the next point this module
// runs: the next stage of the frame, or, for a destroy, right after the destroyed objects' own
// hooks, while they still exist so that the side that stays is told which object went.
void Physics::deliverExits() {
    World& w = *world_;
    for (int pass = 0; pass < kMaxExitPasses && !w.exits.empty(); ++pass) {
        std::vector<World::PendingExit> batch;
        batch.swap(w.exits);
        for (const World::PendingExit& e : batch)
            if (w.registered(e.to)) w.tell(e.to, Contact::Exit, e.other);
    }
}

void Physics::beginFrame(Engine&) { deliverExits(); }
void Physics::uiEvents(Engine&) { deliverExits(); }
void Physics::tweenStep(Engine&, float) { deliverExits(); }
void Physics::draw(Engine&) { deliverExits(); }
void Physics::objectDestroyed(GameObject&) {
    ++world_->freed;
    deliverExits();
}

// ---------------------------------------------------------------- ray casts

std::optional<RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float maxDistance, const RayFilter& ignore) {
    Vec2 dir = direction.normalized();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || dir == Vec2{}) {
        log::error(str("raycast: origin (", origin.x, ", ", origin.y, ") or direction (", direction.x, ", ",
                       direction.y, ") is not usable; nothing is hit"));
        return std::nullopt;
    }
    if (!(maxDistance >= 0.0f)) {
        log::error(str("raycast: maximum distance ", maxDistance, " is not usable; nothing is hit"));
        return std::nullopt;
    }
    float reach = std::min(maxDistance, kFarthestRay);
    b2RayCastInput in;
    in.p1.Set(origin.x, origin.y);
    in.p2.Set(origin.x + dir.x * reach, origin.y + dir.y * reach);
    in.maxFraction = 1.0f;

    World& w = *world_;
    std::optional<RaycastHit> best;
    float bestFraction = 2.0f;
    uint32_t bestSerial = 0;
    // By index: a filter that switches a collider on may grow the table.
    for (size_t slot = 0; slot < w.proxies.size(); ++slot) {
        Proxy& p = w.proxies[slot];
        Placed& at = w.placed[slot];
        if (!p.collider) continue;
        p.refresh(at, w.boxes[slot]);
        if (!at.valid || !segmentTouchesBox(in.p1, in.p2, boxOf(p.aabb))) continue;
        // Box2D's circle and polygon ray casts give no hit when the ray starts inside the shape.
        b2RayCastOutput out;
        if (!shapeOf(at, w.boxes[slot]).RayCast(&out, in, at.xf, 0)) continue;
        if (out.fraction > bestFraction || (out.fraction == bestFraction && p.serial > bestSerial)) continue;
        Collider* c = p.collider;
        uint32_t serial = p.serial;
        if (ignore && ignore(*c)) continue;
        if (!w.registered({static_cast<uint32_t>(slot), serial})) continue;  // the filter switched it off
        bestFraction = out.fraction;
        bestSerial = serial;
        best = RaycastHit{ObjRef(&c->gameObject()), c->gameObject().tag(), Ref<Collider>(c), out.fraction * reach};
    }
    return best;
}

}  // namespace eng
