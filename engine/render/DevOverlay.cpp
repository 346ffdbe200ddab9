/*
 * Queues labels on the current renderer's overlay and hands over the batch by swapping, which
 * leaves the queue empty.
 */
#include "engine/render/DevOverlay.h"

#include "engine/render/Renderer.h"

namespace eng {

void DevOverlay::label(Rect rect, std::string text) {
    if (Renderer* r = Renderer::current()) r->overlay().add(rect, std::move(text));
}

std::vector<OverlayLabel> DevOverlay::take() {
    std::vector<OverlayLabel> out;
    out.swap(labels_);
    return out;
}

}  // namespace eng
