/*
 * Has the painter draw each frame on a renderer it borrows, presents the result, and can copy the
 * output back into an image.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

namespace eng {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<void> keepAlive,
                                   std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer),
      keepAlive_(std::move(keepAlive)),
      painter_(std::make_unique<FramePainter>(renderer, std::move(fonts))) {}

Image SdlRenderBackend::readBack() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return {};
    Image out(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.bytes().data(), w * 4) != 0) return {};
    // RGBA32 stores its bytes in the order R, G, B, A, so byte 3 of each pixel is its alpha.
    for (size_t i = 3; i < out.bytes().size(); i += 4) out.bytes()[i] = 255;
    return out;
}

void SdlRenderBackend::drawFrame(const FrameDesc& frame) {
    painter_->paint(frame);
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
