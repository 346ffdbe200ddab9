#pragma once
// The drawing step of the frame. Collects what is to be drawn into a FrameDesc and hands it to
// the backend:
// - world: every active, enabled SpriteRenderer with a sprite and every live particle of active,
//   enabled ParticleEmitters, sorted by sorting order (lower first), then by z (larger z, further
//   from the camera, first), then by creation order (objects, then components on an object, then
//   particles oldest first), so that equal orders never flicker between frames;
// - ui: the texts that stand in the world (WorldText, by sorting order), then the UI passes, by
//   layer and then in the order they were added, each appending its items in drawing order;
// - labels: the developer overlay's labels of this frame, which are then cleared.
// The camera is Camera::main(). With the null backend nothing is built (headless runs), but the
// overlay is still cleared every frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/FrameDesc.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Camera;
class WorldText;

class Renderer : public Module {
public:
    // Appends the UI's items for this frame, in drawing order. screenSize is in pixels.
    using UiPass = std::function<void(std::vector<UiDrawItem>& items, Vec2 screenSize)>;

    // A null backend means the null one.
    explicit Renderer(std::unique_ptr<RenderBackend> backend = nullptr);

    // The renderer of Engine::current(), or null when it has none.
    static Renderer* current();

    void setBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() const { return *backend_; }

    // The UI module registers its pass here; the id removes it again. Passes draw by layer, lower
    // first, and in the order they were added within a layer: a modal layer above the game's UI
    // (kModalLayer) covers it whenever either pass was added.
    static constexpr int kModalLayer = 1;
    int addUiPass(UiPass pass, int layer = 0);
    void removeUiPass(int id);

    DevOverlay& overlay() { return overlay_; }

    // Builds this frame's description without drawing it or clearing the overlay (the headless
    // screenshot builds the last frame this way).
    FrameDesc buildFrame(Engine& engine) const;
    void draw(Engine& engine) override;

private:
    void collectWorld(Engine& engine, std::vector<DrawItem>& out, std::vector<const WorldText*>& texts) const;
    static void appendWorldTexts(std::vector<const WorldText*>& texts, const Camera& cam, Vec2 screenSize,
                                 std::vector<UiDrawItem>& out);

    std::unique_ptr<RenderBackend> backend_;
    struct PassEntry {
        int id;
        int layer;
        UiPass pass;
    };
    std::vector<PassEntry> uiPasses_;
    int nextPassId_ = 1;
    DevOverlay overlay_;
};

}  // namespace eng
