#pragma once
// The desktop window: opens it, gives the engine its window backends and runs the frame loop.
//
// - The window's drawable area in pixels is the screen's output (Screen::setOutputSize, kept up
//   to date when the window is resized): the screen itself, or in a window of another shape
//   than the layout's its centred portrait part with bars (see Screen.h). Pointer positions are converted to the screen's pixels,
//   so the game works in one coordinate space whatever the display's density and the window's shape.
// - Each frame: SDL's events are read and passed on (pointer to Input, focus and minimising to
//   Platform::notifyPause, the close button ends the loop), the measured length of the last frame
//   goes to the engine, the engine steps (drawing and presenting in its last stage), then the
//   limiter waits out the rest of the frame at the engine's target frame rate (60 by default).
// - While the window is hidden, minimised or out of focus no frame runs (see suspend()).
// - A window that with its title bar and frame would not fit the display's usable area (the
//   screen less the task bars) opens shrunk into it, its aspect kept, and placed inside it.
// - Events are read before the engine's step, so what the player did is in the pointer state of
//   the very frame that follows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlEventTranslator.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;

class SdlWindow {
public:
    struct Config {
        std::string title;
        int width = 540;   // points
        int height = 960;
    };

    // ok() is false (with error()) when no window can be opened.
    explicit SdlWindow(const Config& config);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // A rectangle of the desktop in points.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        constexpr bool operator==(const Area&) const = default;
    };
    // The thickness of the decorations that the window manager puts around the drawable area.
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    // Where a window whose drawable area is w x h goes on a display whose usable area is `usable`:
    // shrunk (aspect kept) only as far as needed for the area and its borders to fit, and centred
    // there with its borders inside. The drawable area's position and size.
    static Area placeOnDisplay(int w, int h, Area usable, Borders borders);

    bool ok() const { return video_ != nullptr; }
    const std::string& error() const { return error_; }
    Vec2 pixelSize() const;
    const std::shared_ptr<FontLibrary>& fonts() const { return fonts_; }
    // The name of SDL's video driver ("x11", "wayland", or "offscreen" and "dummy", which show
    // nothing to anyone).
    std::string videoDriver() const;
    // The smallest size (points) the player may drag the window to.
    void setMinimumSize(int width, int height);
    // Whether the loop is suspended: the window is hidden, minimised or out of focus.
    bool suspended() const { return events_.paused(); }
    // How long a suspended loop sleeps before it looks at the window again.
    static constexpr uint32_t kSuspendedPollMs = 50;

    // Sets the screen to the window's size and installs the window's drawing, sound and text
    // metrics on the engine's Renderer, Audio and UI modules (those it has).
    void attach(Engine& engine);
    // One frame: events, step, present, wait. False once the window is closed or the engine asked
    // to quit.
    bool frame(Engine& engine);
    // Frames until then.
    void run(Engine& engine);

private:
    struct Video;
    bool pumpEvents(Engine& engine);
    void refreshSize();
    void applySleepTimeout();
    void waitForNextFrame(int targetFps);
    void suspend();
    void fitToDisplay(int w, int h);

    std::shared_ptr<Video> video_;
    std::shared_ptr<FontLibrary> fonts_;
    SdlEventTranslator events_;
    std::string error_;
    uint64_t frameStart_ = 0;
    uint64_t lastFrameStart_ = 0;
    int sleepTimeout_ = 0;
};

}  // namespace eng
