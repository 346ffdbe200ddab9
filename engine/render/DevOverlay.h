#pragma once
// The immediate-mode developer overlay: labels that code asks for each frame (typically from an
// update). The renderer hands them to the backend after the frame and then forgets them, so a
// label shows only for as long as it is asked for every frame. Developer use only: the texts are
// drawn in one plain label style, above everything else.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct OverlayLabel {
    Rect rect;  // screen pixels, top-left origin, y down
    std::string text;
};

class DevOverlay {
public:
    // Adds a label to the current engine's renderer for this frame; without a renderer the label
    // is dropped.
    static void label(Rect rect, std::string text);

    void add(Rect rect, std::string text) { labels_.push_back({rect, std::move(text)}); }
    const std::vector<OverlayLabel>& labels() const { return labels_; }
    std::vector<OverlayLabel> take();

private:
    std::vector<OverlayLabel> labels_;
};

}  // namespace eng
