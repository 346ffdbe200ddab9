/*
 * Checks where rectangles land on the screen for given anchors, pivots, sizes and scales, and how
 * screen points turn back into local or world points. Layout coordinates count y upwards from the
 * bottom and screen rectangles count it downwards from the top, so many expected values contain a
 * flip against the screen height of 1920. Results are read straight after a field changes, with no
 * engine step, so they have to follow the current values. The last tests cover the canvas's scale
 * factor, first as a plain calculation and then applied to a layout.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui_testing {
namespace {

struct LayoutTest : UiFixture {};

// Anchors are fractions of the parent and the pivot is a fraction of the rectangle itself, with y
// up. sizeDelta is added to the span between the anchors, so a negative one makes insets.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;  // pixels, y down, on the 1080 x 1920 screen
};

TEST_F(LayoutTest, AnchorsPivotsSizesAndOffsetsPlaceTheRectangleOnTheScreen) {
    // For the bottom-left corner, the box starts 20 above the bottom and is 50 high, so its top is
    // at 70 and the screen y is 1920 - 70 = 1850. For the insets, the width is 1080 - 20 = 1060,
    // and the centred pivot leaves 10 on either side.
    const LayoutCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"centred box moved up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 100}, {450, 810, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 1850, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {970, 10, 100, 100}},
        {"pivot on the left edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {200, 100}, {0, 0}, {540, 910, 200, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 1060, 1880}},
        {"band along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {0, 0, 1080, 100}},
        {"half the width, bottom", {0, 0}, {0.5f, 0}, {0, 0}, {0, 300}, {0, 0}, {0, 1620, 540, 300}},
    };
    for (const LayoutCase& c : cases) {
        GameObject* o = engine.createObject(c.what, canvasObj);
        auto& rt = RectTransform::of(*o);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.setAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt.screenRect(), c.screen) << c.what;
    }
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentAndTakeItsScale) {
    GameObject* panel = engine.createObject("panel", canvasObj);
    RectTransform::of(*panel).place({0.5f, 0.5f}, {400, 400});
    GameObject* child = engine.createObject("child", panel);
    RectTransform::of(*child).place({0, 0}, {50, 50}, {0, 0}, {0, 0});
    // The panel covers x 340 to 740 and y 760 to 1160; the child sits in its bottom left corner,
    // so its top is at 1160 - 50 = 1110.
    EXPECT_EQ(RectTransform::of(*child).screenRect(), (Rect{340, 1110, 50, 50}));

    panel->transform().setLocalScale(2.0f);
    EXPECT_EQ(RectTransform::of(*panel).screenRect(), (Rect{140, 560, 800, 800}));
    // Scaled by 2 about its centre, the panel's bottom goes to 1360, and the child, now 100 high,
    // starts at 1260.
    EXPECT_EQ(RectTransform::of(*child).screenRect(), (Rect{140, 1260, 100, 100}));

    RectTransform::of(*panel).sizeDelta = {200, 200};  // the child's anchor follows the new corner
    // 200 at scale 2 is 400 on the screen, so the panel's bottom is back at 1160 while the child
    // keeps its 100: 1160 - 100 = 1060.
    EXPECT_EQ(RectTransform::of(*child).screenRect(), (Rect{340, 1060, 100, 100}));
}

TEST_F(LayoutTest, MovingTheTransformIsTakenUpAsTheAnchoredPosition) {
    GameObject* stick = engine.createObject("stick", canvasObj);
    RectTransform::of(*stick).place({0.5f, 0.5f}, {300, 300});
    GameObject* knob = engine.createObject("knob", stick);
    auto& rt = RectTransform::of(*knob);
    rt.place({0.5f, 0.5f}, {100, 100});

    // What a stick does on a drag: put the knob on the finger's point of the stick's plane.
    Vec2 world;
    ASSERT_TRUE(RectTransformUtility::screenPointToWorldPointInRectangle(RectTransform::of(*stick), {600, 900},
                                                                          nullptr, world));
    // With no camera, world points are canvas pixels with y up: 1920 - 900 = 1020.
    EXPECT_EQ(world, (Vec2{600, 1020}));
    knob->transform().setPosition(world);
    // Measured from the stick's centre at (540, 960), which is where the knob is anchored. Halving
    // it to (30, 30) must move the transform as well, to (570, 990).
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{60, 60}));
    rt.setAnchoredPosition(rt.anchoredPosition() * 0.5f);
    EXPECT_EQ(knob->transform().position(), (Vec2{570, 990}));
    EXPECT_EQ(rt.screenRect(), (Rect{520, 880, 100, 100}));
}

TEST_F(LayoutTest, ScreenPointsTurnIntoLocalPointsOfTheRectangle) {
    GameObject* o = engine.createObject("o", canvasObj);
    auto& rt = RectTransform::of(*o);
    rt.place({0.5f, 0.5f}, {200, 100});
    o->transform().setLocalScale(2.0f);
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(rt, {740, 860}, nullptr, local));
    // At scale 2 the box spans x 340 to 740 and y 860 to 1060, so the point is its top right
    // corner. Local points are in unscaled units from the pivot, hence half of 200 and half of
    // 100. The edge itself still counts as inside; one pixel further does not.
    EXPECT_EQ(local, (Vec2{100, 50}));
    EXPECT_TRUE(rt.containsScreenPoint({740, 860}));
    EXPECT_FALSE(rt.containsScreenPoint({741, 860}));
    o->transform().setLocalScale(0.0f);
    EXPECT_FALSE(rt.containsScreenPoint({540, 960})) << "an element shrunk to nothing cannot be touched";
}

// With a camera the point lands on the world plane the camera shows: ten units top to bottom of
// the 1080 x 1920 screen here, centred on the camera at (2, 3).
TEST_F(LayoutTest, WithACameraAScreenPointBecomesThePointOfTheWorldThatTheCameraShowsThere) {
    GameObject* camObj = engine.createObject("camera");
    camObj->transform().setPosition({2, 3});
    auto* cam = camObj->addComponent<Camera>();
    GameObject* o = engine.createObject("o", canvasObj);
    auto& rt = RectTransform::of(*o);
    struct Row {
        Vec2 screen, world;
    };
    // Ten units over 1920 pixels make 192 pixels to the unit. The top edge is 960 / 192 = 5 above
    // the camera's y of 3, and the left edge 540 / 192 = 2.8125 to the left of its x.
    const Row rows[] = {{{540, 960}, {2, 3}}, {{540, 0}, {2, 8}}, {{0, 1920}, {2.0f - 2.8125f, -2}}};
    for (const Row& r : rows) {
        Vec2 world;
        ASSERT_TRUE(RectTransformUtility::screenPointToWorldPointInRectangle(rt, r.screen, cam, world));
        EXPECT_FLOAT_EQ(world.x, r.world.x) << r.screen.x << "," << r.screen.y;
        EXPECT_FLOAT_EQ(world.y, r.world.y) << r.screen.x << "," << r.screen.y;
    }
}

// A match of 0 takes the width ratio alone, 1 the height ratio alone, and values between blend the
// two.
struct ScaleCase {
    Vec2 screen;
    float match;
    float factor;
};

TEST_F(LayoutTest, ACanvasScalesWithTheScreenByWidthHeightOrABlend) {
    const Vec2 ref{640, 1136};
    // The blend multiplies rather than averages: ratios of 2 and 0.5 at a match of 0.5 give 1,
    // where a plain average would give 1.25. When both ratios are 2, the match makes no
    // difference.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.0f, 1080.0f / 640.0f},
        {{1080, 1920}, 1.0f, 1920.0f / 1136.0f},
        {{640, 1136}, 0.5f, 1.0f},
        {{1280, 568}, 0.5f, 1.0f},  // twice the width, half the height: they cancel
        {{1280, 2272}, 0.3f, 2.0f},
        {{1536, 2048}, 1.0f, 2048.0f / 1136.0f},
    };
    for (const ScaleCase& c : cases)
        EXPECT_FLOAT_EQ(Canvas::scaleFactorFor(c.screen, ref, c.match), c.factor)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_FLOAT_EQ(Canvas::scaleFactorFor({0, 1920}, ref, 1.0f), 1.0f) << "no screen: a factor of 1";
    // A reference size of zero would mean a division by zero, so it gives 1 as well.
    EXPECT_FLOAT_EQ(Canvas::scaleFactorFor({1080, 1920}, {0, 0}, 1.0f), 1.0f);
}

TEST_F(LayoutTest, AScaledCanvasLaysOutTheReferenceLayoutOverTheWholeScreen) {
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->matchWidthOrHeight = 1.0f;
    GameObject* o = engine.createObject("o", canvasObj);
    auto& rt = RectTransform::of(*o);
    rt.place({0.5f, 0.5f}, {200, 100});
    Rect r = rt.screenRect();
    // The factor is 1920 / 1136, about 1.6901, which turns 200 x 100 into 338.03 x 169.01.
    EXPECT_NEAR(r.width, 338.03f, 0.005f);
    EXPECT_NEAR(r.height, 169.01f, 0.005f);
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 540.0f);

    GameObject* full = engine.createObject("full", canvasObj);
    RectTransform::of(*full).stretch();
    EXPECT_EQ(RectTransform::of(*full).screenRect(), (Rect{0, 0, 1080, 1920}));

    // The canvas must take up the new size without a step. The factor becomes 1280 / 1136, so the
    // box of 100 is about 112.68 high.
    Screen::setSize(720, 1280);
    EXPECT_NEAR(RectTransform::of(*full).screenRect().width, 720.0f, 1e-3f) << "follows a new screen size";
    EXPECT_NEAR(rt.screenRect().height, 100.0f * 1280.0f / 1136.0f, 1e-3f);
}

}  // namespace
}  // namespace ui_testing
