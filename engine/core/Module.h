#pragma once
// An engine service (physics, tweens, UI, input, audio, drawing) that plugs into the frame.
// The engine calls each stage's hook on every module in the order the modules were added.
namespace eng {

class Engine;
class GameObject;

class Module {
public:
    virtual ~Module() = default;
    virtual void attached(Engine&) {}
    // Stage 1: platform events and pointer state (before the main-thread queue is drained).
    virtual void beginFrame(Engine&) {}
    // Stage 3: physics; not called when the scaled frame time is 0.
    virtual void physicsStep(Engine&, float /*dt*/) {}
    // Stage 4: UI events; also at time scale 0.
    virtual void uiEvents(Engine&) {}
    // Stage 6: tweens, with the scaled frame time (0 while paused).
    virtual void tweenStep(Engine&, float /*dt*/) {}
    // Stage 9: drawing (the module decides what to do headless).
    virtual void draw(Engine&) {}
    // An object is about to be freed (its components have had onDisable and onDestroy).
    virtual void objectDestroyed(GameObject&) {}
    // Every non-persistent object of the old scene is about to go.
    virtual void sceneUnloading(Engine&) {}
};

}  // namespace eng
