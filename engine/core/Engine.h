#pragma once
// The engine: objects, templates, scenes, time, random, routines and the frame loop.
//
// The frame, in this order (the game's timings depend on it):
//  1. Platform events and pointer state (modules); the main-thread queue is drained.
//  2. Pending start hooks (components created or first switched on since the last frame),
//     also at time scale 0. Components that a start hook creates start in the same step.
//  3. Physics (modules), skipped when the scaled frame time is 0.
//  4. UI events (modules), also at time scale 0.
//  5. Updates of active, enabled, started components: objects in creation order (a scene's
//     objects in the order its builder made them), each object's components in the order they
//     were added. Whether an object is active is checked as each update is called, so an object
//     switched off by an earlier update misses its own.
//  6. Tweens (modules).
//  7. Routines and delayed calls whose time has come, in the order they were started.
//  8. Destroys that fall due (with the contact ends they cause), then a requested scene switch.
//  9. Drawing (modules).
// A change of the time scale counts from the next frame's delta.
//
// The members are defined by concern: Engine.cpp the frame, time and the main-thread queue;
// EngineObjects.cpp objects, components and their hooks, finds and destroys; EngineTemplates.cpp
// templates and copies; EngineScenes.cpp scenes. The slots behind the handles are ObjectTable's,
// the routines RoutineScheduler's.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Module.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

struct EngineConfig {
    // Headless, every frame lasts exactly this long; in the window the measured time is used.
    double frameTime = 1.0 / 60.0;
    // A stall never throws objects across the screen: a measured frame is capped at this.
    double maxFrameTime = 1.0 / 3.0;
    uint64_t seed = 1;
    bool headless = true;
};

using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<void(GameObject& root)>;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine that game code talks to. Set by the constructor; the previous one comes back
    // when this one is destroyed (tests may nest engines).
    // Inline: game code asks for it many times an object a frame (the clock, the random source).
    static Engine& current() {
        if (!current_) [[unlikely]]
            noEngine();
        return *current_;
    }
    static Engine* currentPtr() { return current_; }

    const EngineConfig& config() const { return config_; }

    // ---- objects
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copies an object tree (a template or a live object). Components are cloned by their copy
    // constructors; the copy's create hooks run before this returns, so the caller can set fields
    // before start. The copy is placed at pos/rot in world space when given.
    GameObject* instantiate(ObjRef source, GameObject* parent = nullptr);
    GameObject* instantiate(ObjRef source, Vec2 pos, float rotation, GameObject* parent = nullptr);
    // Due at this frame's clock plus delay; the object and its children stay alive to the end of
    // the first frame whose clock has reached that time (delay 0: this frame). The earliest of
    // several pending destroys wins.
    void destroy(GameObject* obj, float delay = 0.0f);
    void destroy(Component* c);
    // Keeps an object (a root) alive across scene loads.
    void dontDestroyOnLoad(GameObject* obj);
    // Runs now the start hooks of the object's own components that are due (switched on and not
    // started yet), instead of at the next frame's start step; each still runs once, before its
    // first update. For a click that shows a panel and must write after the panel's own start.
    void startNow(GameObject& obj);

    // First active object with the tag, in creation order.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* findByName(std::string_view name) const;
    template <class T>
    T* findObjectOfType() const {
        for (GameObject* o : objects_.order())
            if (o && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Live, non-template objects (active or not), for counts and state dumps.
    std::vector<GameObject*> liveObjects() const;
    size_t liveObjectCount() const;

    // ---- templates: prototype trees kept out of every scene, built on first use.
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    // Unknown names are logged once and give a null handle.
    ObjRef getTemplate(std::string_view name);
    std::vector<std::string> templateNames() const;

    // ---- scenes
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // Switches at the end of this frame. Unknown names are logged and ignored (returns false).
    bool loadScene(std::string_view name);
    // Switches at the end of the next frame. A request for the scene already pending is merged.
    bool loadSceneAsync(std::string_view name);
    // Builds a scene now, outside the frame (the first scene, and tests).
    bool loadSceneNow(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    const std::string& pendingScene() const { return pendingScene_; }
    // Counts every scene switch, for tests that want to know a load happened.
    uint64_t sceneLoads() const { return sceneLoads_; }

    // ---- time
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    double time() const { return time_; }
    double realtime() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);
    uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The window's measured frame time for the next step (headless ignores it).
    void setMeasuredFrameTime(double seconds) { measured_ = seconds; }

    Random& random() { return random_; }

    // ---- modules
    template <class T>
    T* module() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T* addModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = m.get();
        modules_.push_back(std::move(m));
        raw->attached(*this);
        return raw;
    }

    // ---- the frame
    void step();
    void run(uint64_t frames);
    // Posts fn to run at the start of the next frame on the main thread (any thread may post).
    void postToMainThread(std::function<void()> fn);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- used by GameObject and Component
    Component* registerComponent(GameObject& owner, std::unique_ptr<Component> c);
    void componentEnabledChanged(Component& c);
    void objectActiveChanged(GameObject& obj, bool nowActive);
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopAllRoutines(Component& owner);
    GameObject* resolve(uint32_t index, uint32_t gen) const { return objects_.resolve(index, gen); }
    Component* resolveComponent(uint32_t index, uint32_t gen) const { return objects_.resolveComponent(index, gen); }

private:
    [[noreturn]] static void noEngine();
    static inline Engine* current_ = nullptr;

    // The registered names of scenes or templates, in name order.
    template <class Map>
    static std::vector<std::string> namesOf(const Map& builders) {
        std::vector<std::string> out;
        for (const auto& [name, builder] : builders) out.push_back(name);
        return out;
    }
    // The component hooks, each run at most once per switch.
    static void callOnEnable(Component& c);
    static void callOnDisable(Component& c);
    // Ends what a component does while switched on: its routines, then its disable hook.
    void switchOff(Component& c);

    void awakeComponent(Component& c);
    void activateComponent(Component& c);
    void queueStart(Component& c);
    void runStarts();
    void startIfDue(Component& c);
    void runUpdates();
    void updateObject(GameObject& o);
    void runRoutines();
    void runDestroys();
    bool runComponentDestroys();
    bool runDueObjectDestroys();
    void destroyNow(GameObject* obj);
    void destroyComponentNow(Component* c);
    void switchScene();
    void buildScene(const std::string& name);
    GameObject* cloneTree(ObjRef source, GameObject* parent);
    void cloneInto(const GameObject& src, GameObject* parent, RefRemap& remap, std::vector<GameObject*>& made);

    EngineConfig config_;
    Engine* previous_ = nullptr;

    ObjectTable objects_;

    std::vector<Ref<Component>> startQueue_;
    // Pending object destroys as a heap by due time, the soonest on top, so that a frame takes
    // the due ones without looking at the thousands that fall due later (every shot carries its
    // time limit). An object whose time is brought forward gets a second entry; the first one
    // then finds it gone, or is a repeat and is passed over. Due ones go in the order of their
    // first destroy call.
    struct PendingDestroy {
        double due = 0.0;
        uint64_t order = 0;  // of the object's first destroy call
        ObjRef obj;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> dueDestroys_;  // this pass's, kept for its room
    uint64_t destroyCalls_ = 0;
    std::vector<GameObject*> destroyTree_, destroyStack_;  // destroyNow's, kept for their room
    // Weak: an object destroyed in the same pass takes its marked components with it.
    std::vector<Ref<Component>> pendingComponentDestroys_;

    RoutineScheduler routines_;

    std::map<std::string, TemplateBuilder, std::less<>> templateBuilders_;
    std::map<std::string, ObjRef, std::less<>> templates_;
    int buildingTemplate_ = 0;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    uint64_t pendingSceneFrame_ = 0;
    uint64_t sceneLoads_ = 0;
    bool buildingScene_ = false;
    std::vector<Ref<Component>> deferredAwakes_;

    double time_ = 0.0;
    double realtime_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float timeScale_ = 1.0f;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    double measured_ = 1.0 / 60.0;

    Random random_;
    std::vector<std::unique_ptr<Module>> modules_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> mainQueue_;
    bool quitRequested_ = false;
};

// Short forms for game code, all on Engine::current().
struct Time {
    static float deltaTime() { return Engine::current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
    static double time() { return Engine::current().time(); }
    static double realtime() { return Engine::current().realtime(); }
    static float timeScale() { return Engine::current().timeScale(); }
    static void setTimeScale(float s) { Engine::current().setTimeScale(s); }
    static uint64_t frameCount() { return Engine::current().frameCount(); }
};

inline Random& rng() { return Engine::current().random(); }
inline GameObject* findWithTag(std::string_view tag) { return Engine::current().findWithTag(tag); }
inline void destroy(GameObject* obj, float delay = 0.0f) { Engine::current().destroy(obj, delay); }
inline GameObject* instantiate(ObjRef source, Vec2 pos, float rot, GameObject* parent = nullptr) {
    return Engine::current().instantiate(source, pos, rot, parent);
}
inline GameObject* instantiate(ObjRef source, GameObject* parent = nullptr) {
    return Engine::current().instantiate(source, parent);
}

}  // namespace eng
