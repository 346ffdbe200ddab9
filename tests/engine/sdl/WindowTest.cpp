/*
 * Runs a real SdlWindow and an engine on SDL's dummy video driver and checks what one call of
 * frame() does with them. Tests push events into SDL's queue, and frame() takes them up, passes
 * them on to the pointer, the pause notice or the window's state, steps the engine unless the
 * window is hidden, and returns false when the loop should end. Screen is state shared by the
 * whole program, so it is reset around the tests that open a window. Two further tests cover the
 * placing and the shape of a window, and the last compares two ways of blending pixel by pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/engine/support/LogCapture.h"

using namespace eng;

namespace {

// The dummy video driver opens windows that nobody sees: the loop runs as on a desktop.
struct WindowTest : ::testing::Test {
    testing_support::LogCapture log;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // The driver must be chosen before the window is made, as SDL reads these variables when
        // its video part starts.
        sdl_testing::useDummyDrivers();
        Screen::reset();
        window = std::make_unique<SdlWindow>(SdlWindow::Config{"test", 270, 480});
        if (!window->ok()) GTEST_SKIP() << "the dummy video driver did not open a window: " << window->error();
        EngineConfig cfg;
        cfg.headless = false;
        engine = std::make_unique<Engine>(cfg);
        engine->addModule<Input>();
        engine->addModule<Audio>();
        engine->addModule<Renderer>();
        // Attached after the modules are added, because the window's backends go into modules such
        // as the Renderer.
        window->attach(*engine);
    }
    void TearDown() override {
        // The engine goes first: its modules hold the backends that the window installed.
        engine.reset();
        window.reset();
        Screen::reset();
    }
    // SDL_PushEvent copies the event into its queue, so the address of a parameter is enough and
    // callers may reuse theirs.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static double secondsSince(uint64_t counter) {
        return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
};

TEST(WindowPlacement, TheWindowAndItsBordersFitTheUsableAreaWithTheAspectKept) {
    using Area = SdlWindow::Area;
    struct Row {
        const char* what;
        int w, h;
        Area usable;
        SdlWindow::Borders borders;
        Area placed;
    };
    // In the first row 768 - 20 leaves 748 for the height, so the width is 748 * 540 / 960 = 420,
    // rounded down, and x is (1366 - 420) / 2 = 473. In the second the window keeps its size: 1053
    // less 32 of borders leaves 61 spare rows, half of them (30) go above it, and y is 27 + 30 +
    // 30 = 87.
    const Row rows[] = {
        {"a 768-pixel display under a 20-pixel title bar", 540, 960, {0, 0, 1366, 768}, {.top = 20},
         {.x = 473, .y = 20, .w = 420, .h = 748}},
        {"room to spare below a top panel", 540, 960, {0, 27, 1920, 1053}, {.top = 30, .left = 2, .bottom = 2, .right = 2},
         {.x = 690, .y = 87, .w = 540, .h = 960}},
        {"a frame on every side narrows a landscape window", 1366, 700, {0, 0, 1366, 768},
         {.top = 24, .left = 3, .bottom = 3, .right = 3}, {.x = 3, .y = 46, .w = 1360, .h = 696}},
        {"borders not known", 1080, 1920, {0, 0, 1920, 1080}, {}, {.x = 656, .y = 0, .w = 607, .h = 1080}},
    };
    for (const Row& r : rows) {
        const Area a = SdlWindow::placeOnDisplay(r.w, r.h, r.usable, r.borders);
        EXPECT_EQ(a, r.placed) << r.what << ": " << a.x << "," << a.y << " " << a.w << "x" << a.h;
        // Whatever the row expects, the title bar must not start above the usable area, nor the
        // lower border end below it.
        EXPECT_GE(a.y - r.borders.top, r.usable.y) << r.what;
        EXPECT_LE(a.y + a.h + r.borders.bottom, r.usable.y + r.usable.h) << r.what;
    }
}

// A square window shows the game in its centred 9 x 16 part, as the screen's rule gives it.
TEST(WindowShape, ASquareWindowsScreenIsItsCentredPortraitPart) {
    sdl_testing::useDummyDrivers();
    Screen::reset();
    {
        SdlWindow window({"test", 540, 540});
        if (!window.ok()) GTEST_SKIP() << "the dummy video driver did not open a window: " << window.error();
        // The window's real pixels are asked for, so the test holds on a display with more than
        // one pixel per point as well.
        const Vec2 pixels = window.pixelSize();
        const Rect expected = Screen::areaIn(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        EXPECT_EQ(Screen::area(), expected);
        EXPECT_LT(Screen::area().width, pixels.x) << "bars at the sides";
        EXPECT_EQ(Screen::area().height, pixels.y);
    }
    Screen::reset();
}

TEST_F(WindowTest, TheScreenIsTheWindowsPixelsAndTheBackendsAreInstalled) {
    EXPECT_EQ(Screen::width(), 270);
    EXPECT_EQ(Screen::height(), 480);
    // The cast of a pointer gives null for another type of backend, where a cast of the reference
    // would throw.
    EXPECT_NE(dynamic_cast<SdlRenderBackend*>(&engine->module<Renderer>()->backend()), nullptr);
    EXPECT_TRUE(window->frame(*engine));
    EXPECT_EQ(engine->frameCount(), 1u);
}

TEST_F(WindowTest, APressInTheWindowIsThePointerOfTheNextFrame) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // The window has the screen's own 9 x 16 shape, so there are no bars to subtract and the
    // pointer is expected at the very same numbers.
    e.button.x = 30;
    e.button.y = 40;
    push(e);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_TRUE(pointer().pressed);
    EXPECT_EQ(pointer().position, (Vec2{30, 40}));
}

TEST_F(WindowTest, FocusLossIsThePauseNoticeAndClosingEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_TRUE(platform().paused());
    // The same event struct is sent again with only its kind changed; the pause must end in the
    // frame that takes it up.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_FALSE(platform().paused());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->frame(*engine));
}

TEST_F(WindowTest, AHiddenWindowSuspendsTheGameAndItGoesOnWhereItStopped) {
    // A few ordinary frames first, so the counters compared below have something to keep.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame(*engine));
    const uint64_t frames = engine->frameCount();
    const double clock = engine->time(), real = engine->realtime();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_HIDDEN;
    push(e);
    const uint64_t start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame(*engine));
    // Taken before the fourth and last look at the hidden window, so that look's whole sleep lies
    // after it.
    const uint64_t lastLook = SDL_GetPerformanceCounter();
    ASSERT_TRUE(window->frame(*engine));
    const double away = secondsSince(start);
    EXPECT_TRUE(window->suspended());
    EXPECT_TRUE(platform().paused()) << "the pause notice still goes out";
    // The count and both clocks must stand still exactly, hence comparisons without a tolerance,
    // though the event itself is still handled.
    EXPECT_EQ(engine->frameCount(), frames);
    EXPECT_EQ(engine->time(), clock);
    EXPECT_EQ(engine->realtime(), real);
    EXPECT_GE(away, 0.15) << "a suspended loop sleeps between looks at the window";
    e.window.event = SDL_WINDOWEVENT_SHOWN;
    push(e);
    ASSERT_TRUE(window->frame(*engine));
    const double sinceLastLook = secondsSince(lastLook);
    EXPECT_FALSE(window->suspended());
    EXPECT_FALSE(platform().paused());
    EXPECT_EQ(engine->frameCount(), frames + 1);
    // The last look at the hidden window sleeps a whole poll after `lastLook`, and the frame after
    // the return counts only the time since that sleep ended: at least a poll less than the time
    // since `lastLook`, however long a busy machine holds any step of it (a millisecond of slack
    // for the sleep's own clock).
    const double poll = SdlWindow::kSuspendedPollMs / 1000.0;
    EXPECT_LE(engine->realtime() - real, sinceLastLook - poll + 0.001)
        << "the time away is not the next frame's length";
}

// Only a lower bound: the limiter may be late, never early.
TEST_F(WindowTest, TheLimiterHoldsTheLoopToTheTargetFrameRate) {
    engine->setTargetFrameRate(30);
    const uint64_t start = SDL_GetPerformanceCounter();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->frame(*engine));
    const double seconds = secondsSince(start);
    // Three frames at 30 a second take at least 0.1 seconds; a millisecond is allowed for the
    // clocks.
    EXPECT_GE(seconds, 3.0 / 30.0 - 1e-3);
    // The first frame has no earlier one to be measured from, so only two lengths of 1/30 second
    // are certain.
    EXPECT_GE(engine->realtime(), 2.0 / 30.0 - 1e-3) << "the later frames are measured";
}

TEST_F(WindowTest, TheScreenSleepTimeOutReachesTheSystemsScreenSaver) {
    // Each setting is followed by a frame, since frame() hands it to SDL. Going off, on and off
    // again shows that a change is passed on in both directions.
    Screen::setSleepTimeout(Screen::kNeverSleep);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::setSleepTimeout(Screen::kSystemSetting);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::setSleepTimeout(Screen::kNeverSleep);
    ASSERT_TRUE(window->frame(*engine));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, TheEngineAskingToQuitEndsTheLoop) {
    // The request comes before the frame, and that same frame must already report the end.
    engine->quit();
    EXPECT_FALSE(window->frame(*engine));
}

}  // namespace

namespace {

// Six half-transparent discs: three tints, each once upright and once turned by 25 degrees below.
// Neighbours overlap, so sprites are also blended over sprites: with 240 pixels to a world unit a
// disc is 96 pixels wide and the next one starts 72 further on.
FrameDesc blendedFrame() {
    FrameDesc f;
    f.screenSize = {270.0f, 480.0f};
    CameraView cam;
    cam.orthographicSize = 1.0f;
    cam.background = {0.1f, 0.2f, 0.4f, 1.0f};
    f.camera = cam;
    const SpritePtr disc = sdl_testing::discSprite(40, {250, 160, 40, 170});
    const Color tints[] = {{1, 1, 1, 1}, {0.5f, 1, 0.3f, 0.7f}, {1, 1, 1, 0.4f}};
    float x = -0.4f;
    for (const Color& c : tints) {
        DrawItem d = sdl_testing::itemAt(disc, {x, 0.1f});
        d.color = c;
        f.world.push_back(d);
        DrawItem turned = d;
        turned.position.y = -0.3f;
        turned.rotation = 25.0f;
        f.world.push_back(turned);
        x += 0.3f;
    }
    return f;
}

}  // namespace

// On a display without a graphics card the window draws with the software renderer, and the
// painter blends straight onto the window's pixels: the frame must be the one SDL's own blits draw.
TEST_F(WindowTest, TheWindowsPixelsAreBlendedAsTheRenderersOwnBlitsWouldBlendThem) {
    auto* backend = dynamic_cast<SdlRenderBackend*>(&engine->module<Renderer>()->backend());
    ASSERT_NE(backend, nullptr);
    const FrameDesc f = blendedFrame();
    auto drawn = [&](bool ownBlends) {
        // Both pictures come from the same backend and frame, so the switch is the only thing that
        // differs.
        backend->painter().useOwnBlends(ownBlends);
        backend->drawFrame(f);
        backend->drawFrame(f);  // the second draws tints held since the first from their baked copies
        return backend->readBack();
    };
    const Image ours = drawn(true), sdl = drawn(false);
    // Two empty pictures would agree in every pixel, so the sizes are checked before the loop.
    ASSERT_FALSE(ours.empty());
    ASSERT_EQ(ours.width(), sdl.width());
    ASSERT_EQ(ours.height(), sdl.height());
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) differ += !(ours.pixel(x, y) == sdl.pixel(x, y));
    // No rounding is allowed here: each pixel must be equal.
    EXPECT_EQ(differ, 0);
    // Guards against two equal but blank pictures. The first disc's centre is at (39, 216), so the
    // pixel (54, 216) is inside it, while (2, 2) is background.
    EXPECT_NE(ours.pixel(135 - 81, 240 - 24), ours.pixel(2, 2)) << "the frame shows its sprites";
}
