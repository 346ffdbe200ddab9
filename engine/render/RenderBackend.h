#pragma once
// What draws a frame. The window's backend draws with SDL; headless there is the null backend,
// and tests use the recording one.
#include <cstdint>

#include "engine/render/FrameDesc.h"

namespace eng {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False when frames would be thrown away: the renderer then does not build them.
    virtual bool wantsFrames() const { return true; }
    // Called once a frame in the drawing step, on the main thread.
    virtual void drawFrame(const FrameDesc& frame) = 0;
};

class NullRenderBackend : public RenderBackend {
public:
    bool wantsFrames() const override { return false; }
    void drawFrame(const FrameDesc&) override {}
};

// Keeps the last frame it was given and counts them.
class RecordingRenderBackend : public RenderBackend {
public:
    void drawFrame(const FrameDesc& frame) override {
        last = frame;
        ++framesDrawn;
    }
    FrameDesc last;
    uint64_t framesDrawn = 0;
};

}  // namespace eng
