/*
 * Paints a frame into a 32-bit surface in memory and turns that into an RGBA image or a PNG. The
 * constructor builds the surface, the renderer and the painter in that order, each on top of the
 * one before, and the painter exists only when all of them succeeded, which is what ok() tests.
 * image() reads whatever the surface holds, so paint() comes first.
 */
#include "engine/sdl/SoftwareCanvas.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/sdl/PixelFormats.h"

namespace eng {

SoftwareCanvas::SoftwareCanvas(int width, int height, std::shared_ptr<FontLibrary> fonts) {
    if (width < 1 || height < 1) {
        error_ = str("a canvas of ", width, "x", height, " pixels cannot be made");
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels::kCanvas);
    // A null surface leaves renderer_ null too, so the one check below covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = str("the software renderer does not start: ", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<FramePainter>(renderer_, std::move(fonts), surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::paint(const FrameDesc& frame) {
    if (!painter_) return;
    painter_->paint(frame);
    SDL_RenderPresent(renderer_);
}

Image SoftwareCanvas::image() const {
    if (!surface_) return {};
    Image out(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    // The surface's pitch may exceed its width times four, while the image's rows are packed.
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.bytes().data(), surface_->w * 4);
    SDL_UnlockSurface(surface_);
    // The screen is opaque: whatever alpha the blending left in the surface is not the picture's.
    for (size_t i = 3; i < out.bytes().size(); i += 4) out.bytes()[i] = 255;
    return out;
}

bool writeScreenshot(const FrameDesc& frame, const std::string& path, std::shared_ptr<FontLibrary> fonts,
                     std::string& error) {
    const Vec2 out = frame.outputPixels();
    // Rounded to the nearest pixel, so 719.6 becomes 720; a side that rounds to 0 is refused by
    // the canvas and reported through error.
    int w = static_cast<int>(std::lround(out.x)), h = static_cast<int>(std::lround(out.y));
    SoftwareCanvas canvas(w, h, std::move(fonts));
    if (!canvas.ok()) {
        error = canvas.error();
        return false;
    }
    canvas.paint(frame);
    return writePng(path, canvas.image(), error);
}

}  // namespace eng
