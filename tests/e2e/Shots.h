#pragma once
// A picture of the engine's current frame, drawn through the software renderer, written as a PNG
// and checked to show something: enough distinct colours and no colour covering nearly all of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SoftwareCanvas.h"
#include "tests/e2e/Pictures.h"

namespace e2e {

struct ShowsSomething {
    size_t minColours;
    double maxFlatShare;
};

struct Shot {
    eng::FrameDesc frame;
    ColourSpread spread;
    bool drawn = false;  // false when the canvas could not be made (already reported as a failure)
};

inline Shot shootFrame(eng::Engine& engine, std::shared_ptr<eng::FontLibrary> fonts, const std::string& path,
                       ShowsSomething expect) {
    Shot shot;
    shot.frame = engine.module<eng::Renderer>()->buildFrame(engine);
    eng::SoftwareCanvas canvas(static_cast<int>(shot.frame.screenSize.x), static_cast<int>(shot.frame.screenSize.y),
                               std::move(fonts));
    if (!canvas.ok()) {
        ADD_FAILURE() << canvas.error();
        return shot;
    }
    canvas.paint(shot.frame);
    const eng::Image image = canvas.image();
    std::string error;
    EXPECT_TRUE(eng::writePng(path, image, error)) << error;
    shot.spread = colourSpread(image);
    EXPECT_GE(shot.spread.colours, expect.minColours) << path;
    EXPECT_LE(shot.spread.commonestShare, expect.maxFlatShare) << path;
    shot.drawn = true;
    return shot;
}

}  // namespace e2e
