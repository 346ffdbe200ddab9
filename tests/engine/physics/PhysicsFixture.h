#pragma once
// A tiny world for physics tests: objects with colliders and a recorder that writes each contact
// call as "self enter other @frame", so one assertion checks what was reported, to whom and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using Log = std::vector<std::string>;

class ContactRecorder : public eng::ComponentOf<ContactRecorder> {
public:
    Log* out = nullptr;
    // Runs after the call is written down, to act from inside a contact (kind is "enter", ...).
    std::function<void(const std::string& kind, eng::GameObject& other)> react;

    void onTriggerEnter(eng::GameObject& o) override { record("enter", o); }
    void onTriggerStay(eng::GameObject& o) override { record("stay", o); }
    void onTriggerExit(eng::GameObject& o) override { record("exit", o); }

private:
    void record(const std::string& kind, eng::GameObject& other) {
        out->push_back(gameObject().name() + " " + kind + " " + other.name() + " @" +
                       std::to_string(engine().frameCount()));
        if (react) react(kind, other);
    }
};

// Runs a function in its object's update, once, in the given frame.
class AtFrame : public eng::ComponentOf<AtFrame> {
public:
    uint64_t frame = 0;
    std::function<void()> fn;
    void update() override {
        if (engine().frameCount() == frame && fn) fn();
    }
};

inline eng::EngineConfig fixedFrames() {
    eng::EngineConfig c;
    c.frameTime = 1.0 / 64.0;
    return c;
}

inline eng::GameObject* recordedCircle(eng::Engine& e, Log& log, const char* name, eng::Vec2 pos,
                                       eng::GameObject* parent = nullptr) {
    eng::GameObject* o = e.createObject(name, parent);
    o->transform().setPosition(pos);
    o->addComponent<ContactRecorder>()->out = &log;
    o->addComponent<eng::CircleCollider>();
    return o;
}

// A fresh engine for one row of a table: circles of radius 0.5, a at the origin and b (under a
// holder object) wherever the row puts it.
struct TwoCircles {
    eng::Engine engine{fixedFrames()};
    eng::Physics* physics = engine.addModule<eng::Physics>();
    Log log;
    eng::GameObject* a = recordedCircle(engine, log, "a", {0, 0});
    eng::GameObject* b;

    explicit TwoCircles(eng::Vec2 bPos) : b(recordedCircle(engine, log, "b", bPos, engine.createObject("holder"))) {}
    void at(uint64_t frame, std::function<void()> fn) {
        auto* s = engine.createObject("script")->addComponent<AtFrame>();
        s->frame = frame;
        s->fn = std::move(fn);
    }
};

struct PhysicsTest : ::testing::Test {
    eng::Engine engine{fixedFrames()};
    eng::Physics* physics = engine.addModule<eng::Physics>();
    Log log;

    eng::GameObject* object(const std::string& name, eng::Vec2 pos, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = engine.createObject(name, parent);
        o->transform().setPosition(pos);
        o->addComponent<ContactRecorder>()->out = &log;
        return o;
    }
    eng::GameObject* circle(const std::string& name, eng::Vec2 pos, float radius = 0.5f,
                            eng::GameObject* parent = nullptr) {
        eng::GameObject* o = object(name, pos, parent);
        o->addComponent<eng::CircleCollider>()->radius = radius;
        return o;
    }
    eng::GameObject* box(const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = object(name, pos, parent);
        o->addComponent<eng::BoxCollider>()->size = size;
        return o;
    }
    void at(uint64_t frame, std::function<void()> fn) {
        auto* a = engine.createObject("script")->addComponent<AtFrame>();
        a->frame = frame;
        a->fn = std::move(fn);
    }
    // The log of the next n frames alone.
    Log run(int frames = 1) {
        log.clear();
        engine.run(static_cast<uint64_t>(frames));
        return log;
    }
};

}  // namespace physics_test
