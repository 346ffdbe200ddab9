#include "tests/e2e/Soak.h"

#include <deque>
#include <set>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/enemies/UnitStateProperty.h"
#include "game/state/G_V_C.h"
#include "tests/e2e/BattleDriver.h"

namespace e2e {

namespace {

// A boss that has lived too long gets its hit points taken, so that a long run does not hang on
// a boss the scripted finger cannot kill; it dies the game's own way, with its drops.
void finishLingeringBoss(eng::Engine& e, float lifetime, eng::ObjRef& seen, double& since) {
    game::Shuaguai* d = waveDirector(e);
    if (!d || lifetime <= 0.0f) return;
    eng::GameObject* boss = d->bossObj.get();
    if (!boss) return;
    if (d->bossObj != seen) {
        seen = d->bossObj;
        since = e.time();
    }
    if (e.time() - since < static_cast<double>(lifetime)) return;
    if (auto* unit = boss->getComponent<game::UnitStateProperty>()) unit->hp = 0.0f;
}

// An enemy (and what it carries) may stay as long as the player lets it: mid-bosses roam until
// they are killed.
bool insideEnemy(const eng::GameObject& o) {
    for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().tag() == "Enemys") return true;
    return false;
}

// Looks at the live objects every kLook seconds and compares with the look kLingerSeconds ago.
class LingerWatch {
public:
    void begin(const eng::Engine& e) {
        for (const eng::GameObject* o : e.liveObjects()) firstSerial_ = std::max(firstSerial_, o->serial() + 1);
        next_ = e.time() + kLook;
    }
    void step(const eng::Engine& e, SoakReport& r) {
        if (e.time() < next_) return;
        next_ += kLook;
        std::set<uint64_t> now;
        std::string names;
        size_t lingering = 0;
        for (const eng::GameObject* o : e.liveObjects()) {
            if (o->serial() < firstSerial_ || insideEnemy(*o)) continue;
            now.insert(o->serial());
            if (looks_.size() == kBack && looks_.front().count(o->serial()) && ++lingering <= 5) names += " " + o->name();
        }
        if (lingering > r.mostLingering) r.mostLingering = lingering, r.lingeringNames = names;
        looks_.push_back(std::move(now));
        if (looks_.size() > kBack) looks_.pop_front();
    }

private:
    static constexpr double kLook = 10.0;
    static constexpr size_t kBack = static_cast<size_t>(kLingerSeconds / kLook);
    uint64_t firstSerial_ = 0;
    double next_ = 0.0;
    std::deque<std::set<uint64_t>> looks_;
};

void playSoak(eng::Engine& e, const SoakConfig& c, SoakReport& r) {
    const std::string battle = e.activeScene();
    LingerWatch linger;
    eng::ObjRef boss;
    double bossSince = 0.0;
    int wave = 0;
    for (uint64_t f = 1; f <= c.frames; ++f) {
        e.step();
        r.frames = f;
        if (f == 1) {
            if (!applySets(c.setsAfterStart)) r.failure = "a setting after the start does not apply";
            r.hasWaveDirector = waveDirector(e) != nullptr;
            if (c.spawnInterval > 0.0f) setSpawnInterval(e, c.spawnInterval);
            linger.begin(e);
        }
        const size_t live = e.liveObjectCount();
        if (r.hasWaveDirector && game::G_V_C::waveCount != wave) {
            wave = game::G_V_C::waveCount;
            r.waves.push_back({wave, f, live});
        }
        if (c.stopAtSceneChange && e.activeScene() != battle) break;
        r.maxLive = std::max(r.maxLive, live);
        linger.step(e, r);
        finishLingeringBoss(e, c.bossLifetime, boss, bossSince);
    }
    r.endScene = e.activeScene();
}

}  // namespace

SoakReport soak(const SoakConfig& c) {
    SoakReport r;
    LogCapture log;
    app::Options o;
    o.frames = c.frames;
    o.seed = c.seed;
    o.scene = "Brakmoor";
    o.dt = c.dt;
    o.sets = c.sets;
    o.sets.push_back("characterId=" + std::to_string(c.ship));
    std::string error;
    std::unique_ptr<app::Game> g = startHeadless(o, error);
    if (g) {
        g->engine().module<eng::Input>()->setScript(sweepingFinger(c.frames, eng::Screen::size()));
        playSoak(g->engine(), c, r);
    } else {
        r.failure = error;
    }
    g.reset();
    r.errorLines = log.errors;
    return r;
}

}  // namespace e2e
