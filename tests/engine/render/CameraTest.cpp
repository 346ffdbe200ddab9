/*
 * Maps points between screen pixels and world units through a camera and back again. The
 * orthographic size gives half the height of the view, the shape of the viewport in pixels gives
 * its width, and the camera's object gives its centre. The remaining tests cover views without an
 * area, the choice of main camera and the overloads that read the size from Screen, whose state is
 * static and therefore reset around its test.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace eng;

namespace {

constexpr Vec2 kScreen{1080.0f, 1920.0f};

// The engine is declared first because the two pointers are created from it, and members are
// initialised in the order of declaration.
struct CameraFixture : ::testing::Test {
    Engine engine;
    GameObject* obj = engine.createObject("Main Camera");
    Camera* cam = obj->addComponent<Camera>();
};

TEST_F(CameraFixture, ScreenPixelsMapToTheViewOfHalfHeightOrthographicSize) {
    struct Row {
        Vec2 camPos;
        Rect viewport;
        Vec2 screen;
        Vec2 world;
    };
    // At half height 5 the full screen is 5 * 1080 / 1920 = 2.8125 units from centre to side. With
    // the left half as viewport the width is 540 pixels, which gives 1.40625.
    const Rect whole{0, 0, 1, 1};
    const Row rows[] = {
        {{0, 0}, whole, {540, 960}, {0, 0}},
        {{0, 0}, whole, {0, 0}, {-2.8125f, 5.0f}},          // top-left corner: y down on screen, up in the world
        {{0, 0}, whole, {1080, 1920}, {2.8125f, -5.0f}},
        {{0, 0}, whole, {1080, 0}, {2.8125f, 5.0f}},
        {{1, 2}, whole, {540, 960}, {1, 2}},                 // the camera follows its object
        {{0, 0}, {0, 0, 0.5f, 1}, {270, 960}, {0, 0}},       // left half of the screen: a narrower view
        {{0, 0}, {0, 0, 0.5f, 1}, {0, 0}, {-1.40625f, 5.0f}},
        {{0, 0}, {0, 0.25f, 1, 0.5f}, {540, 960}, {0, 0}},   // centred band keeps its centre
    };
    for (const Row& r : rows) {
        obj->transform().setPosition(r.camPos);
        cam->viewport = r.viewport;
        Vec2 w = cam->screenToWorld(r.screen, kScreen);
        EXPECT_NEAR(w.x, r.world.x, 1e-4f) << r.screen.x << "," << r.screen.y;
        EXPECT_NEAR(w.y, r.world.y, 1e-4f) << r.screen.x << "," << r.screen.y;
        // The way back is compared in pixels, where one unit spans 1920 / 10 = 192 of them, hence
        // the wider tolerance.
        Vec2 back = cam->worldToScreen(r.world, kScreen);
        EXPECT_NEAR(back.x, r.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, r.screen.y, 1e-2f);
    }
}

TEST_F(CameraFixture, RaisingTheViewportShiftsThePictureUp) {
    cam->viewport = {0.0f, 0.01f, 1.0f, 1.0f};
    Vec2 centre = cam->worldToScreen({0, 0}, kScreen);
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f - 19.2f, 1e-3f) << "1% of 1920 pixels, upwards";
    // Moving the viewport past the screen's edge does not clip it: its width and height are still
    // 1, so the aspect stays 1080 / 1920.
    EXPECT_NEAR(cam->aspect(kScreen), 0.5625f, 1e-6f) << "the view is not squeezed";
}

TEST_F(CameraFixture, ADegenerateViewNeverDividesByZero) {
    obj->transform().setPosition({3, 4});
    cam->viewport = {0.0f, 0.0f, 0.0f, 1.0f};
    // A viewport without width has no scale to convert with, so the answer is the camera's own
    // position.
    EXPECT_EQ(cam->screenToWorld({100, 100}, kScreen), (Vec2{3, 4}));
    cam->viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    cam->orthographicSize = 0.0f;
    Vec2 s = cam->worldToScreen({10, 10}, kScreen);
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraFixture, TheMainCameraIsTheFirstActiveEnabledOne) {
    GameObject* other = engine.createObject("Second");
    Camera* second = other->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    other->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, TheShortFormsUseTheCurrentScreenSize) {
    Screen::reset();
    EXPECT_EQ(cam->screenToWorld({540, 960}), cam->screenToWorld({540, 960}, kScreen));
    Screen::setSize(540, 960);
    // Half the size in both directions keeps the aspect, so the corner lies at the same world
    // point.
    EXPECT_NEAR(cam->screenToWorld({0, 0}).x, -2.8125f, 1e-5f);
    Screen::reset();
}

}  // namespace
