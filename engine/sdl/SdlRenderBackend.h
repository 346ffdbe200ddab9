#pragma once
// The window's backend: each frame drawn on the window's renderer and presented.
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePainter.h"

struct SDL_Renderer;

namespace eng {

class SdlRenderBackend : public RenderBackend {
public:
    // keepAlive holds the renderer (and its window) for as long as the backend's textures live.
    SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<void> keepAlive, std::shared_ptr<FontLibrary> fonts);

    void drawFrame(const FrameDesc& frame) override;
    FramePainter& painter() { return *painter_; }
    // What the last frame left on the window, as opaque RGBA8 (empty when it cannot be read).
    Image readBack() const;

private:
    SDL_Renderer* renderer_;
    std::shared_ptr<void> keepAlive_;  // declared before the painter, so it goes after it
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace eng
