#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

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
    int w = std::clamp(config.width, 1, 16384), h = std::clamp(config.height, 1, 16384);
    video->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
    fonts_ = std::make_shared<FontLibrary>();
    refreshSize();
}

SdlWindow::~SdlWindow() = default;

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
    if (pixels.x >= 1.0f && pixels.y >= 1.0f) Screen::setSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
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
        if (Input* input = engine.module<Input>())
            for (const PointerEvent& p : r.pointer) input->inject(p);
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
        uint64_t ms = (due - now) * 1000 / freq;
        // Sleep for all but the last millisecond, which the system's timer may overshoot.
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
    }
}

bool SdlWindow::frame(Engine& engine) {
    if (!video_) return false;
    frameStart_ = SDL_GetPerformanceCounter();
    double measured = static_cast<double>(frameStart_ - lastFrameStart_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrameStart_ = frameStart_;
    if (!pumpEvents(engine)) return false;
    applySleepTimeout();
    engine.setMeasuredFrameTime(measured);
    engine.step();
    if (engine.quitRequested()) return false;
    waitForNextFrame(engine.targetFrameRate());
    return true;
}

void SdlWindow::run(Engine& engine) {
    while (frame(engine)) {
    }
}

}  // namespace eng
