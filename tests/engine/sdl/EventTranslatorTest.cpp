/*
 * Feeds hand-built SDL events to an SdlEventTranslator and checks the pointer, pause, quit, resize
 * and scroll results it gives back. The small builders fill in one event each, and the fixture's
 * feed() passes a list of them through translate() in order and merges the results. The translator
 * remembers things between events, such as which finger holds the pointer and whether the window
 * has the focus, so the order of the events and of the feed() calls in a test matters. The events
 * are plain structs handed over directly, so no window is opened here.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/sdl/SdlEventTranslator.h"

using namespace eng;

namespace {

using Type = PointerEvent::Type;

// x and y are window points, as SDL reports the mouse, not pixels. A `which` of 0 stands for a
// real mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// A finger's x and y are fractions of the window from 0 to 1, not points: in a window of 1080 x
// 1920 pixels, 0.5 and 0.25 are the pixel (540, 480).
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

struct Translator : ::testing::Test {
    SdlEventTranslator t;
    // The first size is in points and the second in pixels, so a click at (100, 200) is expected
    // at (200, 400).
    Translator() { t.setWindowSize({540, 960}, {1080, 1920}); }  // a display of double density

    // Each event gets a fresh Result. Pointer events are appended in order, the last pause notice
    // wins, and quit and resized stay set once any event sets them. Scroll is not carried over,
    // which is why the wheel test calls translate() itself.
    SdlEventTranslator::Result feed(std::initializer_list<SDL_Event> events) {
        SdlEventTranslator::Result all;
        for (const SDL_Event& e : events) {
            SdlEventTranslator::Result r;
            t.translate(e, r);
            all.pointer.insert(all.pointer.end(), r.pointer.begin(), r.pointer.end());
            if (r.pause) all.pause = r.pause;
            all.quit = all.quit || r.quit;
            all.resized = all.resized || r.resized;
        }
        return all;
    }
};

TEST_F(Translator, TheLeftMouseButtonIsThePointerInScreenPixels) {
    auto r = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), mouseMotion(110, 210),
                   mouseButton(SDL_MOUSEBUTTONUP, 120, 220), mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Down, {200, 400}}, {Type::Move, {220, 420}},
                                                    {Type::Up, {240, 440}}}));
}

// A landscape window of 1280 x 720 points on the same display: the screen is its centred
// portrait part, 810 x 1440 pixels from x 875.
TEST_F(Translator, InALandscapeWindowThePointerIsMappedIntoTheCentredScreenAndPressesInTheBarsAreNone) {
    t.setWindowSize({1280, 720}, {2560, 1440});
    t.setScreenArea({875, 0, 810, 1440});
    // The click at x 100 is pixel 200, left of the screen's edge at 875. The touch at 0.9 is pixel
    // 2304, right of its other edge at 1685.
    auto r = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), mouseButton(SDL_MOUSEBUTTONUP, 100, 300),
                   fingerEvent(SDL_FINGERDOWN, 3, 0.9f, 0.5f), fingerEvent(SDL_FINGERUP, 3, 0.9f, 0.5f)});
    EXPECT_TRUE(r.pointer.empty()) << "a click and a touch in the bars press nothing";
    // The press is at pixel (1280, 720), and 1280 - 875 gives 405. The move to x 200 is 400 - 875
    // = -475, held at 0; the release at x 1270 is 2540 - 875 = 1665, held at 810. Only a press is
    // refused in the bars, for a drag that began on the screen must still get its Up.
    r = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseMotion(200, 700), mouseButton(SDL_MOUSEBUTTONUP, 1270, 10)});
    // The press in the middle of the window is in the middle of the screen; dragged into a bar it
    // stays on the screen's edge.
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Down, {405, 720}}, {Type::Move, {0, 1400}},
                                                    {Type::Up, {810, 20}}}));
    // The same rule for a finger: 0.5 of 2560 less 875 is 405, and the release at the window's
    // left edge is held at 0.
    r = feed({fingerEvent(SDL_FINGERDOWN, 4, 0.5f, 0.25f), fingerEvent(SDL_FINGERUP, 4, 0.0f, 0.25f)});
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Down, {405, 360}}, {Type::Up, {0, 360}}}));
}

// A window taller than 1 x 2, 300 x 1800 points at twice the density: the screen is its middle
// part of 600 x 1200 pixels from y 1200, with bars above and below.
TEST_F(Translator, InAVeryTallWindowThePointerIsMappedIntoTheMiddleAndPressesAboveAndBelowAreNone) {
    t.setWindowSize({300, 1800}, {600, 3600});
    const Rect area = Screen::areaIn(600, 3600);
    ASSERT_EQ(area, (Rect{0, 1200, 600, 1200}));
    t.setScreenArea(area);
    // The screen covers y 1200 to 2400. The clicks land at pixel rows 200 and 3000, one in each
    // bar.
    auto r = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 150, 100), mouseButton(SDL_MOUSEBUTTONUP, 150, 100),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 150, 1500), mouseButton(SDL_MOUSEBUTTONUP, 150, 1500)});
    EXPECT_TRUE(r.pointer.empty()) << "clicks in the bars press nothing";
    // Row 900 is pixel 1800, 600 below the screen's top. The release at 1790 is pixel 3580, which
    // is 2380 below the top and is held at 1200.
    r = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 150, 900), mouseButton(SDL_MOUSEBUTTONUP, 150, 1790)});
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Down, {300, 600}}, {Type::Up, {300, 1200}}}));
}

TEST_F(Translator, TheFirstFingerIsThePointerAndTheMouseEventsMadeFromTouchesAreDropped) {
    // Finger 7 owns the pointer from its Down to its Up. The mouse press marked SDL_TOUCH_MOUSEID
    // lies at the same spot, (540, 480) in pixels, and would count the touch twice if it came
    // through.
    auto r = feed({fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   fingerEvent(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger
                   fingerEvent(SDL_FINGERMOTION, 8, 0.8f, 0.8f), fingerEvent(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                   mouseMotion(10, 10),  // the mouse while a finger is down
                   fingerEvent(SDL_FINGERUP, 8, 0.8f, 0.8f), fingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Down, {540, 480}}, {Type::Move, {540, 960}},
                                                    {Type::Up, {540, 960}}}));
    // Finger 8 was ignored while finger 7 was down; its id must not stay barred afterwards.
    auto next = feed({fingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.1f)});
    ASSERT_EQ(next.pointer.size(), 1u) << "once the first finger is up, any finger may take over";
    EXPECT_EQ(next.pointer[0].type, Type::Down);
}

TEST_F(Translator, LosingFocusOrMinimisingPausesAndComingBackResumes) {
    struct Step {
        Uint8 event;
        // True is a pause, false a resume, and nullopt means that the event must give no notice at
        // all.
        std::optional<bool> notice;
    };
    // The steps run in order on one translator. A notice goes out only when the combined state
    // changes: minimising after the focus is lost says nothing new, and restoring does not resume
    // until the focus is back.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},   {SDL_WINDOWEVENT_MINIMIZED, std::nullopt},
        {SDL_WINDOWEVENT_RESTORED, std::nullopt},  // still without focus
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_RESTORED, false},    {SDL_WINDOWEVENT_HIDDEN, true},
        {SDL_WINDOWEVENT_SHOWN, false},       {SDL_WINDOWEVENT_MOVED, std::nullopt},
    };
    for (const Step& s : steps) {
        auto r = feed({windowEvent(s.event)});
        EXPECT_EQ(r.pause, s.notice) << "window event " << int(s.event);
    }
}

TEST_F(Translator, APointerHeldWhenTheFocusGoesIsReleased) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 50, 60)});
    auto r = feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    // The focus event carries no position, so the Up is given at the last known one, (50, 60) in
    // points.
    EXPECT_EQ(r.pointer, (std::vector<PointerEvent>{{Type::Up, {100, 120}}}));
    auto later = feed({mouseButton(SDL_MOUSEBUTTONUP, 50, 60)});
    EXPECT_TRUE(later.pointer.empty()) << "the late button release is not a second up";
}

TEST_F(Translator, TheWheelIsAddedUpInNotchesAndAFlippedWheelIsTurnedBack) {
    auto wheel = [](int x, int y, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        e.wheel.direction = direction;
        return e;
    };
    SdlEventTranslator::Result r;
    // All three events share one Result, so translate() must add to the scroll and not overwrite
    // it. The flipped event counts with its signs reversed: y is 1 + 2 + 1 = 4 and x is -1.
    for (const SDL_Event& e : {wheel(0, 1, SDL_MOUSEWHEEL_NORMAL), wheel(0, 2, SDL_MOUSEWHEEL_NORMAL),
                               wheel(1, -1, SDL_MOUSEWHEEL_FLIPPED)})
        t.translate(e, r);
    EXPECT_FLOAT_EQ(r.scroll.x, -1.0f);
    EXPECT_FLOAT_EQ(r.scroll.y, 4.0f);
    EXPECT_TRUE(r.pointer.empty()) << "the wheel is no press";
}

TEST_F(Translator, CloseQuitsAndResizingIsReported) {
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_CLOSE)}).quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(feed({quit}).quit);
    EXPECT_TRUE(feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}).resized);
}

}  // namespace
