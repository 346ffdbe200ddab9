#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace eng {

// The window and its renderer, shared with the render backend, whose textures must go first.
struct SdlWindow::Video {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Video() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SdlWindow::SdlWindow(const Config& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = str("the video system does not start: ", SDL_GetError());
        return;
    }
    auto video = std::make_shared<Video>();
    const int w = std::clamp(config.width, 1, 16384), h = std::clamp(config.height, 1, 16384);
    video->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!video->window) {
        error_ = str("the window does not open: ", SDL_GetError());
        return;
    }
    // The frame limiter paces the game; waiting for the display as well could halve the rate.
    video->renderer = SDL_CreateRenderer(video->window, -1, SDL_RENDERER_ACCELERATED);
    if (!video->renderer) {
        log::info(str("window: no accelerated renderer (", SDL_GetError(), "); drawing in software"));
        video->renderer = SDL_CreateRenderer(video->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!video->renderer) {
        error_ = str("the window has no renderer: ", SDL_GetError());
        return;
    }
    video_ = std::move(video);
    fitToDisplay(w, h);
    fonts_ = std::make_shared<FontLibrary>();
    refreshSize();
}

SdlWindow::~SdlWindow() = default;

SdlWindow::Area SdlWindow::placeOnDisplay(int w, int h, Area usable, Borders b) {
    const int roomW = usable.w - b.left - b.right, roomH = usable.h - b.top - b.bottom;
    if (roomW > 0 && roomH > 0) {
        const double scale = std::min({1.0, static_cast<double>(roomW) / w, static_cast<double>(roomH) / h});
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
    }
    const int outerW = w + b.left + b.right, outerH = h + b.top + b.bottom;
    return {.x = usable.x + (usable.w - outerW) / 2 + b.left, .y = usable.y + (usable.h - outerH) / 2 + b.top, .w = w, .h = h};
}

// The window opens hidden, so that its decorations can be measured before anyone sees it: a
// portrait game that fills the display's height under its title bar would lose its bottom row.
// A window manager that has not told the borders yet by then is asked again once it shows.
void SdlWindow::fitToDisplay(int w, int h) {
    SDL_Window* win = video_->window;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(win));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_ShowWindow(win);
        return;
    }
    const Area area{.x = usable.x, .y = usable.y, .w = usable.w, .h = usable.h};
    Borders b;
    const bool known = SDL_GetWindowBordersSize(win, &b.top, &b.left, &b.bottom, &b.right) == 0;
    Area placed;
    const auto place = [&] {
        placed = placeOnDisplay(w, h, area, b);
        SDL_SetWindowSize(win, placed.w, placed.h);
        SDL_SetWindowPosition(win, placed.x, placed.y);
    };
    place();
    SDL_ShowWindow(win);
    if (!known && SDL_GetWindowBordersSize(win, &b.top, &b.left, &b.bottom, &b.right) == 0) place();
    if (placed.w != w || placed.h != h)
        log::info(str("window: ", w, "x", h, " with its borders is larger than the display's ", usable.w, "x",
                      usable.h, "; opening at ", placed.w, "x", placed.h));
}

void SdlWindow::setMinimumSize(int width, int height) {
    if (video_) SDL_SetWindowMinimumSize(video_->window, width, height);
}

std::string SdlWindow::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

Vec2 SdlWindow::pixelSize() const {
    if (!video_) return {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(video_->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::refreshSize() {
    int pw = 0, ph = 0;
    SDL_GetWindowSize(video_->window, &pw, &ph);
    Vec2 pixels = pixelSize();
    events_.setWindowSize({static_cast<float>(pw), static_cast<float>(ph)}, pixels);
    if (pixels.x >= 1.0f && pixels.y >= 1.0f)
        Screen::setOutputSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    events_.setScreenArea(Screen::area());
}

void SdlWindow::attach(Engine& engine) {
    if (!video_) return;
    refreshSize();
    if (Renderer* r = engine.module<Renderer>())
        r->setBackend(std::make_unique<SdlRenderBackend>(video_->renderer, video_, fonts_));
    else
        log::warn("window: the engine has no Renderer module; nothing is drawn");
    if (Audio* a = engine.module<Audio>()) a->setBackend(std::make_unique<SdlAudioBackend>());
    installTextMeasurer(engine, fonts_);
    lastFrameStart_ = SDL_GetPerformanceCounter();
}

bool SdlWindow::pumpEvents(Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SdlEventTranslator::Result r;
        events_.translate(e, r);
        if (Input* input = engine.module<Input>()) {
            for (const PointerEvent& p : r.pointer) input->inject(p);
            if (r.scroll.x != 0.0f || r.scroll.y != 0.0f) input->injectScroll(r.scroll);
        }
        // Each notice as it happens, so a quick switch away and back is heard as both.
        if (r.pause) {
            Platform* p = engine.module<Platform>();
            (p ? *p : *engine.addModule<Platform>()).notifyPause(*r.pause);
        }
        if (r.resized) refreshSize();
        if (r.quit) open = false;
    }
    return open;
}

void SdlWindow::applySleepTimeout() {
    int t = Screen::sleepTimeout();
    if (t == sleepTimeout_) return;
    sleepTimeout_ = t;
    if (t == Screen::kNeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlWindow::waitForNextFrame(int targetFps) {
    if (targetFps <= 0) targetFps = 60;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t due = frameStart_ + freq / static_cast<uint64_t>(targetFps);
    for (;;) {
        uint64_t now = SDL_GetPerformanceCounter();
        if (now >= due) return;
        // A sleep to the microsecond, not SDL_Delay's whole milliseconds: rounding those down
        // left the last one to spin through at full load, every frame.
        const uint64_t us = (due - now) * 1000000 / freq;
        std::this_thread::sleep_for(std::chrono::microseconds(std::max<uint64_t>(us, 1)));
    }
}

bool SdlWindow::frame(Engine& engine) {
    if (!video_) return false;
    frameStart_ = SDL_GetPerformanceCounter();
    double measured = static_cast<double>(frameStart_ - lastFrameStart_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrameStart_ = frameStart_;
    if (!pumpEvents(engine)) return false;
    if (events_.paused()) {
        suspend();
        return true;
    }
    applySleepTimeout();
    engine.setMeasuredFrameTime(measured);
    engine.step();
    if (engine.quitRequested()) return false;
    waitForNextFrame(engine.targetFrameRate());
    return true;
}

// Hidden, minimised or out of focus, the game is suspended as a phone suspends an app in the
// background: the pause notice has gone out, and no frame runs, so neither scaled nor real time
// passes for the game. The loop sleeps between looks at the window instead of spinning (a plain
// sleep: peeking at the queue with SDL_WaitEventTimeout leaves a marker that would hide the next
// events from the following frame's poll), and the frame that follows the return is measured
// from the return, not from the last frame before it.
void SdlWindow::suspend() {
    SDL_Delay(kSuspendedPollMs);
    lastFrameStart_ = SDL_GetPerformanceCounter();
}

void SdlWindow::run(Engine& engine) {
    while (frame(engine)) {
    }
}

}  // namespace eng
