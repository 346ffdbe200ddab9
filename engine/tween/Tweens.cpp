#include "engine/tween/Tweens.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

TweenValue plus(const TweenValue& a, const TweenValue& b, int n) {
    TweenValue r = a;
    for (int i = 0; i < n; ++i) r.c[i] = a.c[i] + b.c[i];
    return r;
}

TweenValue mix(const TweenValue& a, const TweenValue& b, float t, int n) {
    TweenValue r = a;
    for (int i = 0; i < n; ++i) r.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
    return r;
}

// Ids are unique in the process, so a handle kept from one engine never finds a tween of the next.
uint64_t nextTweenId = 1;

float sanitizeSeconds(float s, const char* what) {
    if (std::isfinite(s) && s >= 0.0f) return s;
    log::warn(str("tween: ", what, " ", s, " is not a length of time; 0 is used"));
    return 0.0f;
}

}  // namespace

struct Tweens::Entry {
    uint64_t id = 0;
    TweenTarget target;
    TweenValue to;        // the value the tween was made with
    TweenValue captured;  // the target's value when the tween was made
    TweenValue start;
    TweenValue end;
    TweenValue fromValue;
    bool hasFrom = false;
    bool relative = false;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // negative: for ever
    LoopType loopType = LoopType::Restart;
    double duration = 0.0;
    double delay = 0.0;
    double madeAt = 0.0;
    uint64_t madeFrame = 0;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    bool dead = false;

    bool targetAlive() const {
        if (!target.object.alive()) return false;
        return target.component.index == kNoIndex || target.component.alive();
    }
    double total() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + duration * loops;
    }
    // A yoyo with an even count of plays comes back to its start.
    const TweenValue& finalValue() const {
        bool back = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
        return back ? start : end;
    }
    void write(const TweenValue& v) {
        target.write(v);
        if (onUpdate) onUpdate();
    }
    // Start and end from the options; recomputed when one changes, so the options of a fluent
    // chain may come in any order.
    void resolveEnds() {
        int n = target.channels;
        if (hasFrom) {
            start = relative ? plus(captured, fromValue, n) : fromValue;
            end = captured;
        } else {
            start = captured;
            end = relative ? plus(captured, to, n) : to;
        }
        // The shorter way: the turn (end - start, with start brought into [0, 360)) is folded into
        // [-180, 180], an exact half turn keeping its sign. A relative turn goes as far as it says.
        if (target.angle && !relative) {
            float s = normalizeAngle(start.c[0]);
            end.c[0] = s + deltaAngle(s, end.c[0]);
            start.c[0] = s;
        }
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens* Tweens::of(Engine& engine) {
    if (auto* t = engine.module<Tweens>()) return t;
    log::once("tweens-missing", LogLevel::Error, "tween: the engine has no Tweens module; tweens are ignored");
    return nullptr;
}

Tweens* Tweens::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Tweens>() : nullptr;
}

TweenHandle Tweens::start(TweenTarget target, TweenValue to, float duration) {
    GameObject* obj = target.object.get();
    if (!obj || !engine_) {
        log::warn("tween: the target is missing; no tween made");
        return {};
    }
    if (obj->isPrototype()) {
        log::warn(str("tween: '", obj->name(), "' is a template; no tween made"));
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = nextTweenId++;
    e->target = std::move(target);
    e->to = to;
    e->captured = e->target.read();
    e->duration = sanitizeSeconds(duration, "duration");
    e->madeAt = engine_->time();
    e->madeFrame = engine_->frameCount();
    e->resolveEnds();
    uint64_t id = e->id;
    entries_.push_back(std::move(e));
    return TweenHandle(id);
}

Tweens::Entry* Tweens::find(uint64_t id) const {
    if (id == 0) return nullptr;
    // Options are set right after a tween is made, so the newest entries are searched first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if ((*it)->id == id) return (*it)->dead || !(*it)->targetAlive() ? nullptr : it->get();
    return nullptr;
}

bool Tweens::isActive(uint64_t id) const { return find(id) != nullptr; }

void Tweens::kill(uint64_t id, bool complete) {
    Entry* e = find(id);
    if (!e) return;
    if (complete)
        finish(*e);
    else
        e->dead = true;
}

int Tweens::killAll(const GameObject* obj, bool complete) {
    if (!obj) return 0;
    ObjRef ref(obj);
    int n = 0;
    // Indexed: an on-complete may make new tweens while we walk.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.dead || !(e.target.object == ref) || !e.targetAlive()) continue;
        ++n;
        if (complete)
            finish(e);
        else
            e.dead = true;
    }
    return n;
}

void Tweens::setEase(uint64_t id, Ease ease) {
    if (Entry* e = find(id)) e->ease = ease;
}

void Tweens::setLoops(uint64_t id, int count, LoopType type) {
    Entry* e = find(id);
    if (!e) return;
    if (count < 0 && e->duration <= 0.0) {
        log::warn("tween: a zero-length tween cannot loop for ever; it plays once");
        count = 1;
    }
    e->loops = count == 0 ? 1 : (count < 0 ? -1 : count);
    e->loopType = type;
}

void Tweens::setRelative(uint64_t id, bool on) {
    if (Entry* e = find(id)) {
        e->relative = on;
        e->resolveEnds();
    }
}

void Tweens::setFrom(uint64_t id, TweenValue v, int channels) {
    Entry* e = find(id);
    if (!e) return;
    int n = e->target.channels;
    if (channels == 1 && n == 2) {
        v.c[1] = v.c[0];
    } else if (channels != n) {
        log::warn(str("tween: a from value of ", channels, " channels on a tween of ", n, "; ignored"));
        return;
    }
    e->hasFrom = true;
    e->fromValue = v;
    e->resolveEnds();
    e->target.write(e->start);
}

void Tweens::setDelay(uint64_t id, float seconds) {
    if (Entry* e = find(id)) e->delay = sanitizeSeconds(seconds, "delay");
}

void Tweens::setOnComplete(uint64_t id, std::function<void()> fn) {
    if (Entry* e = find(id)) e->onComplete = std::move(fn);
}

void Tweens::setOnUpdate(uint64_t id, std::function<void()> fn) {
    if (Entry* e = find(id)) e->onUpdate = std::move(fn);
}

void Tweens::finish(Entry& e) {
    // Marked first, so that an on-complete that kills this tween, or all of its target's, is harmless.
    e.dead = true;
    e.write(e.finalValue());
    if (auto done = std::move(e.onComplete)) done();
}

void Tweens::advance(Entry& e, double elapsed) {
    if (elapsed >= e.total()) {
        finish(e);
        return;
    }
    double local = elapsed - e.delay;
    if (local < 0.0) return;
    double played = std::floor(local / e.duration);
    float t = static_cast<float>((local - played * e.duration) / e.duration);
    bool backwards = e.loopType == LoopType::Yoyo && std::fmod(played, 2.0) == 1.0;
    float share = evaluateEase(e.ease, backwards ? 1.0f - t : t);
    e.write(mix(e.start, e.end, share, e.target.channels));
}

void Tweens::tweenStep(Engine& engine, float /*dt: the clock has already moved by it*/) {
    // Indexed, with the count taken first: tweens made by a callback wait for the next frame.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (!e.targetAlive()) {
            e.dead = true;
            continue;
        }
        if (engine.frameCount() <= e.madeFrame) continue;
        advance(e, engine.time() - e.madeAt);
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace eng
