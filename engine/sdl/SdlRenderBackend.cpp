/*
 * Draws each frame through one painter on the window's renderer, then presents it; presenting must
 * come last, since it shows what has been drawn.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

namespace eng {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<void> keepAlive,
                                   std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer),
      keepAlive_(std::move(keepAlive)),
      painter_(std::make_unique<FramePainter>(renderer, std::move(fonts))) {}

void SdlRenderBackend::drawFrame(const FrameDesc& frame) {
    painter_->paint(frame);
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
