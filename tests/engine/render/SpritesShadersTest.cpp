/*
 * Checks how sprites make their pixels, how sprites and shaders are found by name, and how the
 * virtual screen is fitted into an output. Much of it concerns bad input, which must leave a
 * usable value behind, and LogCapture counts the messages where one is expected. Screen keeps its
 * state in statics shared by the whole program, so its tests reset it at the end for whichever
 * test runs next.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;
using testing_support::LogCapture;

namespace {

TEST(Sprites, PixelsAreGeneratedOnFirstUseOnlyAndOnce) {
    int runs = 0;
    SpriteLibrary lib;
    // The generator captures runs by reference, so the count shows when it is called: not by add
    // or find, but by the first call of image.
    lib.add("ship", 4, 2, [&] {
        ++runs;
        Image img(4, 2);
        img.fill({255, 0, 0, 255});
        return img;
    }, {0.5f, 0.0f}, 2.0f);
    SpritePtr s = lib.find("ship");
    ASSERT_TRUE(s);
    EXPECT_EQ(runs, 0) << "looking a sprite up costs no pixels";
    // 4 x 2 pixels at 2 pixels per unit.
    EXPECT_EQ(s->worldSize(), (Vec2{2.0f, 1.0f}));
    EXPECT_EQ(s->pivot(), (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(s->image()->pixel(3, 1), (Rgba8{255, 0, 0, 255}));
    s->image();
    EXPECT_EQ(runs, 1);
}

TEST(Sprites, UnknownNamesAreLoggedOnceAndGiveNull) {
    LogCapture log;
    SpriteLibrary lib;
    EXPECT_EQ(lib.find("nothing"), nullptr);
    EXPECT_EQ(lib.find("nothing"), nullptr);
    EXPECT_EQ(log.count("unknown sprite 'nothing'"), 1u);
}

TEST(Sprites, BadSizesAndScalesFallBackToSafeValues) {
    LogCapture log;
    // Width, height and scale are all unusable here. The sizes rise to 1 and the scale falls back
    // to 100, as a scale of 0 would leave no finite world size.
    Sprite s("odd", 0, -3, nullptr, {0.5f, 0.5f}, 0.0f);
    EXPECT_EQ(s.width(), 1);
    EXPECT_EQ(s.height(), 1);
    EXPECT_EQ(s.pixelsPerUnit(), 100.0f);
    EXPECT_EQ(s.image()->width(), 1) << "no generator: a transparent picture of the sprite's size";
    EXPECT_EQ(log.count("pixels per unit"), 1u);
    Image img(2, 2);
    // Reading outside the picture gives the default pixel, just as writing outside it does
    // nothing.
    EXPECT_EQ(img.pixel(-1, 0), Rgba8{});
    img.setPixel(5, 5, {1, 2, 3, 4});  // dropped, no crash
}

TEST(Sprites, ASecondRegistrationUnderOneNameReplacesTheFirst) {
    LogCapture log;
    SpriteLibrary lib;
    lib.add("gem", 2, 2, nullptr);
    lib.add("gem", 8, 8, nullptr);
    EXPECT_EQ(lib.find("gem")->width(), 8);
    // The name is listed once, so the second picture took the first one's place and was not added
    // beside it.
    EXPECT_EQ(lib.names().size(), 1u);
}

TEST(Shaders, NamesFindTheNormalAndTheFlatColourShader) {
    struct Row {
        std::string_view name;
        ShaderKind kind;
    };
    const Row rows[] = {
        {"Sprite/Normal", ShaderKind::Normal},
        {"Sprite/FlatColour", ShaderKind::FlatColour},
        {"sprite/normal", ShaderKind::None},
        {"", ShaderKind::None},
    };
    LogCapture log;
    for (const Row& r : rows) {
        Shader s = Shaders::find(r.name);
        EXPECT_EQ(s.kind, r.kind) << r.name;
        // Only a shader that was found has its name compared. The rows that expect None stop at
        // the kind.
        if (s.valid()) {
            EXPECT_EQ(s.name(), r.name);
        }
    }
    // The loop has already asked for this name, so this second request must add no message.
    Shaders::find("sprite/normal");
    EXPECT_EQ(log.count("unknown shader 'sprite/normal'"), 1u) << "logged once";
}

TEST(Shaders, AnUnknownShaderLeavesTheMaterialAsItWas) {
    LogCapture log;
    Material m;
    m.setShader("Sprite/FlatColour");
    EXPECT_TRUE(m.flat());
    m.setShader("Glow");
    // The flat colour set before stays in force: an unknown name does not fall back to the normal
    // shader.
    EXPECT_TRUE(m.flat());
}

TEST(Shaders, SwitchingTheShaderOfOneCopyFlashesThatCopyOnly) {
    Engine e;
    e.registerTemplate("Enemy", [](GameObject& root) { root.addComponent<SpriteRenderer>(); });
    GameObject* a = e.instantiate(e.getTemplate("Enemy"));
    GameObject* b = e.instantiate(e.getTemplate("Enemy"));
    // Both copies come from one template. If they shared its material, this call would turn the
    // other copy and the template flat as well.
    a->getComponent<SpriteRenderer>()->setShader(Shaders::flatColour());
    EXPECT_TRUE(a->getComponent<SpriteRenderer>()->flat());
    EXPECT_FALSE(b->getComponent<SpriteRenderer>()->flat());
    EXPECT_FALSE(e.getTemplate("Enemy")->getComponent<SpriteRenderer>()->flat());
}

TEST(Screen, IsAVirtualPortraitScreenUntilTheWindowSetsItsSize) {
    LogCapture log;
    // Clears whatever size an earlier test in the same program may have left.
    Screen::reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::setSize(0, 100);
    EXPECT_EQ(Screen::width(), 1080) << "not a size: ignored";
    Screen::setSize(720, 1280);
    EXPECT_EQ(Screen::size(), (Vec2{720.0f, 1280.0f}));
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    Screen::setSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    // A timeout of 0 is not taken, and the earlier setting stays.
    Screen::setSleepTimeout(0);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    Screen::reset();
}

TEST(Screen, AnOutputWiderOrTallerThanTheLayoutShowsTheScreenCentredBetweenBars) {
    LogCapture log;
    struct Case {
        int width, height;
        Rect area;
    };
    // Shapes from 1 x 2 to 9 x 16 fill the output; others are cut to the nearer of the two. For
    // 101 x 100 the width is 56.25, rounded to 56. That leaves 45 pixels, 22 on the left and 23 on
    // the right.
    const Case cases[] = {
        {1280, 720, {437, 0, 405, 720}},     // 720 * 9 / 16 = 405
        {2560, 1440, {875, 0, 810, 1440}},
        {1921, 1080, {656, 0, 608, 1080}},   // 607.5 rounds up; the odd pixel goes to the right bar
        {540, 960, {0, 0, 540, 960}},        // the virtual screen's shape: the output is the screen
        {540, 1080, {0, 0, 540, 1080}},      // 1 x 2, the tallest, likewise
        {540, 1000, {0, 0, 540, 1000}},      // and any shape between
        {541, 960, {0, 0, 540, 960}},        // a pixel wider: 540 wide, the odd pixel on the right
        {800, 800, {175, 0, 450, 800}},      // square: bars at the sides
        {540, 700, {73, 0, 394, 700}},       // a short window likewise (393.75)
        {540, 1800, {0, 360, 540, 1080}},    // taller than 1 x 2: bars above and below
        {301, 1000, {0, 199, 301, 602}},     // the odd pixel goes to the bottom bar
        {101, 100, {22, 0, 56, 100}},
    };
    for (const Case& c : cases) {
        Screen::setOutputSize(c.width, c.height);
        EXPECT_EQ(Screen::area(), c.area) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::size(), (Vec2{c.area.width, c.area.height}));
        EXPECT_EQ(Screen::outputSize(), (Vec2{float(c.width), float(c.height)}));
    }
    Screen::setOutputSize(-5, 100);
    // The refused size leaves that of the last row above, 101 x 100, so a row added at the end of
    // the table changes this line too.
    EXPECT_EQ(Screen::outputSize(), (Vec2{101, 100})) << "not a size: ignored";
    Screen::setSize(1280, 720);
    EXPECT_EQ(Screen::area(), (Rect{0, 0, 1280, 720})) << "a size set directly has no bars";
    Screen::reset();
    EXPECT_EQ(Screen::outputSize(), (Vec2{1080, 1920}));
}

}  // namespace
