#pragma once
// A tiny UI scene: an engine with Input and UI modules on the default 1080 x 1920 screen, a root
// canvas, and helpers that build elements and play pointer events frame by frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace eng {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace eng

namespace ui_testing {

using namespace eng;
using namespace eng::ui;

inline EngineConfig fixedFrames() {
    EngineConfig c;
    c.frameTime = 1.0 / 64.0;
    return c;
}

inline void expectNear(Rect a, Rect b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.width, b.width, eps);
    EXPECT_NEAR(a.height, b.height, eps);
}

struct UiFixture : ::testing::Test {
    Engine engine{fixedFrames()};
    Input* input = nullptr;
    UI* ui = nullptr;
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;

    UiFixture() {
        Screen::reset();
        input = engine.addModule<Input>();
        ui = engine.addModule<UI>();
        canvas = makeCanvas("Canvas", 0);
        canvasObj = &canvas->gameObject();
    }
    ~UiFixture() override { Screen::reset(); }

    Canvas* makeCanvas(std::string name, int order) {
        GameObject* o = engine.createObject(std::move(name));
        auto* c = o->addComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }

    // A box of the given size whose centre sits at a screen point (pixels, y down).
    GameObject* box(std::string name, Vec2 screenCentre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine.createObject(std::move(name), parent ? parent : canvasObj);
        auto& rt = RectTransform::of(*o);
        rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
        rt.sizeDelta = size;
        GameObject* p = parent ? parent : canvasObj;
        Vec2 world{screenCentre.x, static_cast<float>(Screen::height()) - screenCentre.y};
        Vec2 parentBottomLeft = RectTransform::of(*p).worldCorners()[0];
        rt.setAnchoredPosition(world - parentBottomLeft);
        return o;
    }
    ui::Image* image(std::string name, Vec2 screenCentre, Vec2 size, GameObject* parent = nullptr) {
        return box(std::move(name), screenCentre, size, parent)->addComponent<ui::Image>();
    }
    Button* button(std::string name, Vec2 screenCentre, Vec2 size, int* clicks, GameObject* parent = nullptr) {
        GameObject* o = box(std::move(name), screenCentre, size, parent);
        auto* b = o->addComponent<Button>();  // before its image: the tint finds it all the same
        o->addComponent<ui::Image>();
        b->onClick.add([clicks] { ++*clicks; });
        return b;
    }

    // Pointer events take effect at the start of the frame that follows.
    void down(Vec2 p) { frame({PointerEvent::Type::Down, p}); }
    void moveTo(Vec2 p) { frame({PointerEvent::Type::Move, p}); }
    void up(Vec2 p) { frame({PointerEvent::Type::Up, p}); }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
    void frame(PointerEvent e) {
        input->inject(e);
        engine.step();
    }

    GameObject* hitAt(Vec2 p) {
        Graphic* g = ui->raycast(p);
        return g ? &g->gameObject() : nullptr;
    }
};

}  // namespace ui_testing
