#pragma once
// Frames drawn by SDL's software renderer into memory: the headless screenshots and the drawing
// tests. Needs no display: the software renderer draws onto a plain surface, so it runs under the
// dummy video driver (SDL_VIDEODRIVER=dummy) or with no video driver at all.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/FrameDesc.h"
#include "engine/render/Image.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FramePainter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class SoftwareCanvas {
public:
    // A canvas of the given size in pixels; ok() is false (with error()) when SDL cannot make one.
    SoftwareCanvas(int width, int height, std::shared_ptr<FontLibrary> fonts);
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    ~SoftwareCanvas();

    bool ok() const { return painter_ != nullptr; }
    const std::string& error() const { return error_; }

    void paint(const FrameDesc& frame);
    // What has been drawn, as opaque RGBA8.
    Image image() const;
    FramePainter* painter() { return painter_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
    std::string error_;
};

// Draws one frame at its screen size and writes it as a PNG; false with the reason in error.
bool writeScreenshot(const FrameDesc& frame, const std::string& path, std::shared_ptr<FontLibrary> fonts,
                     std::string& error);

}  // namespace eng
