/*
 * Checks how the camera size, UI elements and a few small helper behaviours react to the screen
 * size and to running frames. Tests set up Screen and the engine first and add the behaviour
 * afterwards, because outside a scene load the sizing is already done when addComponent returns,
 * with no frame run. Results are read back from the camera, the RectTransform, the recorded labels
 * or the captured log. Cameras and elements start from a known value, so that a size left alone
 * can be told from one that was changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/behaviours/CameraBili.h"
#include "game/behaviours/FPS.h"
#include "game/behaviours/GUIDemo.h"
#include "game/behaviours/RandomNum.h"
#include "game/behaviours/UIsuofang.h"
#include "tests/game/behaviours/EffectsFixture.h"
#include "game/state/Tags.h"

namespace {

using behaviours_test::EffectsTest;
using eng::GameObject;
using eng::Screen;
using eng::Vec2;
using game::Bili;

// The battle scene gives its camera 5.5; aspects outside the three bands keep it.
constexpr float kSceneSize = 5.5f;

class ScreenAdapt : public EffectsTest {
protected:
    // CameraBili finds its camera through this tag. The size is set before any CameraBili exists,
    // so a later value other than 5.5 comes from the sizing.
    eng::Camera* battleCamera() {
        GameObject* cam = engine.createObject("Main Camera");
        cam->setTag(game::tag::MainCamera);
        auto* c = cam->addComponent<eng::Camera>();
        c->orthographicSize = kSceneSize;
        return c;
    }
};

TEST_F(ScreenAdapt, TheCameraSizeFollowsTheScreenAspectInThreeBands) {
    struct Row {
        int width, height;
        float size;
    };
    // The aspect is height divided by width. Above 1.6 up to and including 1.8 gives 5, above 2.0
    // gives 6, and 1.2 to 1.6 with both ends included gives 4.5. The gap above 1.8 up to 2.0 keeps
    // the scene's size: 1080 x 2000 (1.85) stays at 5.5, while 1000 x 2001 (2.001) becomes 6.
    constexpr Row rows[] = {
        {1080, 1920, 5.0f},        // 1.7778
        {1080, 1944, 5.0f},        // exactly 1.8
        {1000, 1601, 5.0f},        // just above 1.6
        {1080, 2160, kSceneSize},  // exactly 2.0
        {1080, 2000, kSceneSize},  // 1.85
        {1080, 2340, 6.0f},
        {1000, 2001, 6.0f},
        {1200, 1920, 4.5f},        // exactly 1.6
        {1536, 2048, 4.5f},        // 1.3333
        {1000, 1200, 4.5f},        // exactly 1.2
        {1000, 1190, kSceneSize},  // below 1.2
        {1920, 1080, kSceneSize},  // landscape
    };
    eng::Camera* cam = battleCamera();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.width << " x " << r.height);
        // One camera serves all rows, so its size is put back first; otherwise a row that expects
        // 5.5 would see the result of the row before.
        cam->orthographicSize = kSceneSize;
        Screen::setSize(r.width, r.height);
        auto* bili = engine.createObject("CameraBili")->addComponent<game::CameraBili>();
        EXPECT_EQ(cam->orthographicSize, r.size);
        EXPECT_EQ(bili->device_width, static_cast<float>(r.width));
        EXPECT_EQ(bili->device_height, static_cast<float>(r.height));
    }
}

TEST_F(ScreenAdapt, TheCameraSizeIsChosenOnceWhenTheObjectIsCreated) {
    eng::Camera* cam = battleCamera();
    Screen::setSize(1080, 2340);
    engine.createObject("CameraBili")->addComponent<game::CameraBili>();
    EXPECT_EQ(cam->orthographicSize, 6.0f);
    // This aspect of 1.33 would give 4.5 if the size were worked out again, so 6 after three more
    // frames shows that it is not.
    Screen::setSize(1536, 2048);
    frames(3);
    EXPECT_EQ(cam->orthographicSize, 6.0f);
}

// The camera is created, tagged and given 5.5 after CameraBili was added, yet it ends at 5. During
// a scene load the sizing must therefore wait until the builder has finished; run inside
// addComponent, it would find no camera.
TEST_F(ScreenAdapt, TheSizingFindsTheCameraBuiltAfterItInTheSameScene) {
    Screen::setSize(1080, 1920);
    engine.registerScene("Brakmoor", [](eng::Engine& e) {
        e.createObject("CameraBili")->addComponent<game::CameraBili>();
        GameObject* cam = e.createObject("Main Camera");
        cam->setTag(game::tag::MainCamera);
        cam->addComponent<eng::Camera>()->orthographicSize = kSceneSize;
    });
    ASSERT_TRUE(engine.loadSceneNow("Brakmoor"));
    EXPECT_EQ(engine.findWithTag(game::tag::MainCamera)->getComponent<eng::Camera>()->orthographicSize, 5.0f);
}

TEST_F(ScreenAdapt, WithoutATaggedCameraTheSizingIsLoggedAndSkipped) {
    GameObject* untagged = engine.createObject("cam");
    auto* cam = untagged->addComponent<eng::Camera>();
    cam->orthographicSize = kSceneSize;
    engine.createObject("CameraBili")->addComponent<game::CameraBili>();
    EXPECT_EQ(cam->orthographicSize, kSceneSize);
    EXPECT_EQ(log.count("CameraBili on 'CameraBili'"), 1u);
}

// ---------------------------------------------------------------- UIsuofang

struct UiCase {
    int screenW, screenH;
    Bili biLi;
    bool isFontDaxiao;
    Vec2 size;
    int fontSize;
};

TEST_F(ScreenAdapt, AUiElementScalesFromTheReferenceLayoutByTheChosenSide) {
    // The reference layout is 640 x 1136, the row with factor 1. hBi divides the screen height by
    // 1136, wBi the width by 640, and that one factor scales both sides of the 200 x 100 element.
    // For 720 x 1280 by height, 1280 / 1136 = 1.12676 gives 225.35 x 112.68.
    constexpr UiCase cases[] = {
        {1080, 1920, Bili::hBi, true, {338.02817f, 169.01408f}, 50},  // factor 1.690
        {1080, 1920, Bili::wBi, true, {337.5f, 168.75f}, 50},         // factor 1.6875
        {640, 1136, Bili::hBi, true, {200.0f, 100.0f}, 30},
        {720, 1280, Bili::hBi, true, {225.35211f, 112.67606f}, 33},  // 33.8 truncated
        {1536, 2048, Bili::wBi, true, {480.0f, 240.0f}, 72},
        {1080, 1920, Bili::hBi, false, {338.02817f, 169.01408f}, 30},  // the font is left alone
    };
    for (const UiCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << " x " << c.screenH << (c.biLi == Bili::wBi ? " wBi" : " hBi")
                                        << (c.isFontDaxiao ? " with font" : ""));
        Screen::setSize(c.screenW, c.screenH);
        GameObject* obj = engine.createObject("label");
        auto* text = obj->addComponent<eng::ui::Text>();
        text->fontSize = 30;
        // Added as the editor would have it: fields in place before the create hook runs.
        auto proto = std::make_unique<game::UIsuofang>();
        proto->width = 200.0f;
        proto->height = 100.0f;
        proto->biLi = c.biLi;
        proto->isFontDaxiao = c.isFontDaxiao;
        // The move leaves proto empty, so from here on the component is reached through the
        // returned pointer.
        auto* ui = static_cast<game::UIsuofang*>(obj->addComponent(std::move(proto)));
        const Vec2 size = eng::ui::RectTransform::of(*obj).sizeDelta;
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
        EXPECT_EQ(text->fontSize, c.fontSize);
        // textFontSize is filled only when the font is scaled; with the flag off it stays 0
        // although the Text has size 30.
        EXPECT_EQ(ui->textFontSize, c.isFontDaxiao ? c.fontSize : 0);
        EXPECT_EQ(ui->rectTransform.get(), &eng::ui::RectTransform::of(*obj));
    }
}

TEST_F(ScreenAdapt, AZeroReferenceSizeIsLoggedAndLeavesTheElementAsItWas) {
    GameObject* obj = engine.createObject("panel");
    // Differs from the 200 x 100 given below, so a write of either the plain or a scaled size
    // would show.
    eng::ui::RectTransform::of(*obj).sizeDelta = {64.0f, 32.0f};
    auto proto = std::make_unique<game::UIsuofang>();
    proto->standard_height = 0.0f;
    proto->width = 200.0f;
    proto->height = 100.0f;
    obj->addComponent(std::move(proto));
    EXPECT_EQ(eng::ui::RectTransform::of(*obj).sizeDelta, Vec2(64.0f, 32.0f));
    EXPECT_EQ(log.count("UIsuofang on 'panel'"), 1u);
}

// ---------------------------------------------------------------- FPS and GUIDemo

TEST_F(ScreenAdapt, TheFrameRateHolderAsksForSixtyFramesASecond) {
    // Starts from another rate, so that the 60 below can only come from the component.
    engine.setTargetFrameRate(30);
    engine.createObject("fps")->addComponent<game::FPS>();
    EXPECT_EQ(engine.targetFrameRate(), 60);
}

TEST_F(ScreenAdapt, TheDeveloperLabelDrawsItsNumberInItsBoxEveryFrame) {
    auto backend = std::make_unique<eng::RecordingRenderBackend>();
    // The renderer takes over the backend, so this plain pointer is kept for reading and stays
    // valid only while the engine holds the module.
    eng::RecordingRenderBackend* recorded = backend.get();
    engine.addModule<eng::Renderer>(std::move(backend));
    auto* demo = engine.createObject("demo")->addComponent<game::GUIDemo>();
    frames(1);
    ASSERT_EQ(recorded->last.labels.size(), 1u);
    EXPECT_EQ(recorded->last.labels[0].text, "0");
    EXPECT_EQ(recorded->last.labels[0].rect, (eng::Rect{0.0f, 0.0f, 100.0f, 50.0f}));
    demo->value = -42;
    demo->mPonit = {10.0f, 20.0f};
    // The height is not touched, so the second box keeps its 50 while position and width follow
    // the new fields.
    demo->contentWidth = 80.0f;
    frames(1);
    ASSERT_EQ(recorded->last.labels.size(), 1u);
    EXPECT_EQ(recorded->last.labels[0].text, "-42");
    EXPECT_EQ(recorded->last.labels[0].rect, (eng::Rect{10.0f, 20.0f, 80.0f, 50.0f}));
    demo->setEnabled(false);
    frames(1);
    EXPECT_TRUE(recorded->last.labels.empty());
}

TEST_F(ScreenAdapt, TheRandomOrderProbeWritesEachNumberFromZeroToNineOnce) {
    std::vector<int32_t> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    // The order is random, so sorting removes it and leaves only the question of whether a number
    // is missing or doubled. Twenty runs make a rare slip more likely to show.
    for (int run = 0; run < 20; ++run) {
        std::vector<int32_t> order = game::RandomNum::ran(10);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, expected) << "run " << run;
    }
    EXPECT_TRUE(game::RandomNum::ran(0).empty());
    // Drops earlier lines, so that the probe's own output is the only one counted.
    log.lines.clear();
    engine.createObject("probe")->addComponent<game::RandomNum>();
    frames(1);
    ASSERT_EQ(log.lines.size(), 1u);
    std::istringstream line(log.lines[0]);
    std::vector<int32_t> written;
    // Reading stops at the first thing that is not a number, so the ten values must stand at the
    // start of the line, separated by white space.
    for (int32_t n; line >> n;) written.push_back(n);
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
}

}  // namespace
