/*
 * Steps an engine whose renderer draws into a recording backend, then checks the frame that
 * backend received. Sprites and world texts reach the frame through components on game objects,
 * canvas items through UI passes, and labels through the static DevOverlay. Each test sets its
 * scene first and calls step before it reads the recorded frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/engine/core/Recorder.h"

using namespace eng;

namespace {

// The order of the members matters: the engine must be built before the renderer is added to it.
// The sprite is 100 x 50 pixels and has no generator, as these tests read the draw items and never
// its pixels.
struct RendererFixture : ::testing::Test {
    Engine engine{testing_support::fixed()};
    Renderer* renderer = engine.addModule<Renderer>(std::make_unique<RecordingRenderBackend>());
    SpritePtr square = std::make_shared<const Sprite>("square", 100, 50, nullptr);

    // The cast is unchecked. It holds because the fixture itself gave the renderer a
    // RecordingRenderBackend.
    RecordingRenderBackend& recorded() { return static_cast<RecordingRenderBackend&>(renderer->backend()); }

    SpriteRenderer* spriteAt(std::string name, int order, float z = 0.0f) {
        GameObject* o = engine.createObject(std::move(name));
        o->transform().setZ(z);
        auto* r = o->addComponent<SpriteRenderer>();
        r->sprite = square;
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(RendererFixture, SpritesAreDrawnBySortingOrderThenDepthThenCreationOrder) {
    spriteAt("a", 2)->transform().setPosition({1, 0});
    spriteAt("b", 0)->transform().setPosition({2, 0});
    spriteAt("c", 2)->transform().setPosition({3, 0});
    spriteAt("d", -1)->transform().setPosition({4, 0});
    spriteAt("e", 0, 5.0f)->transform().setPosition({5, 0});  // further back: before b
    engine.step();
    std::vector<float> xs;
    for (const DrawItem& d : recorded().last.world) xs.push_back(d.position.x);
    // Order -1 comes first (x 4), then order 0 with the deeper e before b (5, 2), then order 2
    // with a before c, as they were created (1, 3).
    EXPECT_EQ(xs, (std::vector<float>{4, 5, 2, 1, 3}));
    engine.step();
    std::vector<float> again;
    for (const DrawItem& d : recorded().last.world) again.push_back(d.position.x);
    EXPECT_EQ(again, xs) << "equal orders keep their order from frame to frame";
}

TEST_F(RendererFixture, OnlyActiveEnabledRenderersWithASpriteAreDrawn) {
    spriteAt("on", 0);
    spriteAt("off", 0)->gameObject().setActive(false);
    spriteAt("disabled", 0)->setEnabled(false);
    spriteAt("empty", 0)->sprite = nullptr;
    engine.registerTemplate("T", [&](GameObject& root) { root.addComponent<SpriteRenderer>()->sprite = square; });
    // The template's renderer has a sprite, so if templates were drawn the count below would be 2.
    engine.getTemplate("T");
    engine.step();
    EXPECT_EQ(recorded().last.world.size(), 1u);
}

TEST_F(RendererFixture, AnItemCarriesTheWorldTransformColourFlatModeAndFlips) {
    GameObject* parent = engine.createObject("parent");
    parent->transform().setPosition({10, 0});
    parent->transform().setLocalRotation(90.0f);
    parent->transform().setLocalScale(2.0f);
    SpriteRenderer* r = spriteAt("child", 3);
    r->gameObject().transform().setParent(parent, false);
    r->gameObject().transform().setLocalPosition({1, 0});
    r->color = {1, 0, 0, 0.5f};
    r->flipX = true;
    r->setShader(Shaders::find(Shaders::kFlatColourName));
    engine.step();
    ASSERT_EQ(recorded().last.world.size(), 1u);
    const DrawItem& d = recorded().last.world[0];
    // The child's local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's (10, 0), which gives (10, 2).
    EXPECT_NEAR(d.position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(d.position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(d.rotation, 90.0f, 1e-4f);
    EXPECT_EQ(d.scale, (Vec2{2, 2}));
    EXPECT_EQ(d.size(), (Vec2{2.0f, 1.0f})) << "100 x 50 pixels at 100 per unit, scaled twice";
    EXPECT_EQ(d.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(d.flat);
    EXPECT_TRUE(d.flipX);
    EXPECT_FALSE(d.flipY);
    EXPECT_EQ(d.order, 3);
}

TEST_F(RendererFixture, TheFrameHoldsTheMainCameraWorldThenUiItemsAndTheOverlayOfThisFrameOnly) {
    GameObject* camObj = engine.createObject("cam");
    camObj->transform().setPosition({0, 1});
    auto* cam = camObj->addComponent<Camera>();
    cam->orthographicSize = 6.0f;
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    spriteAt("s", 0);
    int pass = renderer->addUiPass([](std::vector<UiDrawItem>& items, Vec2 screen) {
        UiDrawItem text;
        text.kind = UiDrawItem::Kind::Text;
        text.text = "TAP TO START";
        text.rect = {0, 0, screen.x, 100};
        items.push_back(text);
    });
    // A label lasts for one frame and must be asked for again, while a UI pass runs in each frame
    // until it is removed by the number addUiPass gave.
    DevOverlay::label({10, 10, 100, 20}, "42");
    engine.step();
    const FrameDesc& f = recorded().last;
    ASSERT_TRUE(f.camera.has_value());
    EXPECT_EQ(f.camera->position, (Vec2{0, 1}));
    EXPECT_EQ(f.camera->orthographicSize, 6.0f);
    EXPECT_EQ(f.camera->background, cam->backgroundColor);
    EXPECT_EQ(f.frame, 1u);
    EXPECT_EQ(f.world.size(), 1u);
    ASSERT_EQ(f.ui.size(), 1u);
    EXPECT_EQ(f.ui[0].text, "TAP TO START");
    // The pass took this width from the screen size it was handed, so this also checks that it got
    // the virtual screen's 1080.
    EXPECT_EQ(f.ui[0].rect.width, 1080.0f);
    ASSERT_EQ(f.labels.size(), 1u);
    EXPECT_EQ(f.labels[0].text, "42");

    renderer->removeUiPass(pass);
    engine.step();
    EXPECT_TRUE(recorded().last.ui.empty());
    EXPECT_TRUE(recorded().last.labels.empty()) << "a label not asked for again is gone";
    EXPECT_EQ(recorded().framesDrawn, 2u);
}

TEST(RendererHeadless, TheNullBackendBuildsNothingAndTheOverlayStillEmptiesEachFrame) {
    Engine engine{testing_support::fixed()};
    auto* renderer = engine.addModule<Renderer>();
    EXPECT_FALSE(renderer->backend().wantsFrames());
    DevOverlay::label({0, 0, 10, 10}, "fps");
    EXPECT_EQ(renderer->overlay().labels().size(), 1u);
    // The step must empty the overlay even though this backend wants no frames, or labels asked
    // for in every frame would pile up in a headless run.
    engine.step();
    EXPECT_TRUE(renderer->overlay().labels().empty());
    Engine bare{testing_support::fixed()};
    // Nothing is checked after this call: the test passes if asking for a label is harmless while
    // the newest engine has no renderer.
    DevOverlay::label({0, 0, 10, 10}, "dropped without a renderer");
}

// A caption over the battle: where its object stands on the screen, as large as its object's scale
// makes it, and under every canvas.
TEST_F(RendererFixture, AWorldTextIsDrawnWhereItStandsAtItsScaledSizeBeforeTheCanvases) {
    GameObject* camObj = engine.createObject("cam");
    camObj->addComponent<Camera>()->orthographicSize = 5.0f;  // 192 pixels a unit on 1080 x 1920
    // Added before any world text exists, so the caption's first place in the list below does not
    // come from the order of adding.
    renderer->addUiPass([](std::vector<UiDrawItem>& items, Vec2) {
        UiDrawItem hud;
        hud.kind = UiDrawItem::Kind::Text;
        hud.text = "HUD";
        items.push_back(hud);
    });
    GameObject* holder = engine.createObject("holder");
    // The caption is a child of this object and has no scale of its own, so the factor 2 in the
    // sizes below is inherited.
    holder->transform().setLocalScale(2.0f);
    GameObject* caption = engine.createObject("caption", holder);
    caption->transform().setPosition({1.0f, 2.0f});
    auto* text = caption->addComponent<WorldText>();
    text->text = "火力提升";
    text->height = 0.5f;
    text->width = 3.0f;
    GameObject* hidden = engine.createObject("hidden");
    // An inactive object and a text left empty must add no item, so just the caption and the HUD
    // remain.
    hidden->addComponent<WorldText>()->text = "off";
    hidden->setActive(false);
    engine.createObject("empty")->addComponent<WorldText>();
    engine.step();
    const std::vector<UiDrawItem>& ui = recorded().last.ui;
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_EQ(ui[0].text, "火力提升");
    EXPECT_EQ(ui[1].text, "HUD");
    // The camera shows 2 x 5 units over 1920 pixels, which is 192 pixels a unit. Half a unit at
    // scale 2 is again 192 pixels.
    EXPECT_FLOAT_EQ(ui[0].fontSize, 0.5f * 192.0f * 2.0f);
    // World (1, 2) lies one unit right of the screen's centre and two above it. World y grows
    // upwards and screen y downwards, so the centre of the text is at (732, 576).
    EXPECT_FLOAT_EQ(ui[0].rect.x + ui[0].rect.width / 2.0f, 540.0f + 192.0f);
    EXPECT_FLOAT_EQ(ui[0].rect.y + ui[0].rect.height / 2.0f, 960.0f - 2.0f * 192.0f);
    // This is 1152 pixels, more than the screen's 1080: the box is not cut to the screen.
    EXPECT_FLOAT_EQ(ui[0].rect.width, 3.0f * 192.0f * 2.0f);
}

}  // namespace
