#pragma once
// Draws a FrameDesc on an SDL renderer: the window's, or the software renderer of a screenshot.
//
// - The screen is cleared to black and the camera's viewport filled with its background colour.
// - World items go through the orthographic camera, clipped to the viewport: each sprite placed by
//   its pivot, mirrored by its flip flags and negative scales (about the pivot), turned
//   counter-clockwise by its rotation, tinted by its colour and alpha. The flat-colour shader
//   draws the sprite's white silhouette tinted with the colour.
// - UI items in screen pixels: images stretched over their box (a flat box without a sprite),
//   texts laid out in their box with the real font's metrics (colour tags, wrapping at the box's
//   width, '\n' breaks), each within its clip.
// - The developer labels last, white on a dark box.
// - A landscape output is cleared whole and the screen drawn into its area (FrameDesc.h).
// When the renderer's output is not the frame's output size, the whole frame is scaled to fit.
#include <memory>
#include <unordered_map>

#include "engine/render/FrameDesc.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/TextLayoutCache.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;

namespace eng {

class FramePainter {
public:
    static constexpr int kLabelFontSize = 16;
    // Frames between sweeps of the textures of sprites that are gone.
    static constexpr uint64_t kSweepInterval = 600;
    // An outline further from its glyphs than this (pixels) is blitted copy by copy: a prepared
    // edge would be mostly empty.
    static constexpr float kFarthestEdge = 64.0f;
    // The most bottom world items looked at for whether they cover the screen between them.
    static constexpr size_t kMostCoveringSprites = 4;

    // fonts may be null or unavailable: texts are then not drawn. `canvas` is the surface that a
    // software renderer draws on, when it is not a window's: the painter blits onto it itself.
    FramePainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* canvas = nullptr);

    // Draws the frame; the caller presents it.
    void paint(const FrameDesc& frame);

    // Off, an outline is blitted as eight tinted copies of its line, as on a renderer that blits
    // on the graphics card, instead of from the edge the text cache prepares; for comparisons.
    void usePreparedEdges(bool on) { preparedEdges_ = on; }
    // Off, the stretched copies are drawn as textures by SDL's renderer, as on a renderer that
    // cannot be blitted onto; for comparisons.
    void useOwnBlends(bool on) { ownBlends_ = on; }

    SpriteTextures& sprites() { return sprites_; }
    TextCache& texts() { return texts_; }
    // Text layouts made so far (not found kept from the frame before), and those kept now.
    uint64_t layoutsMade() const { return layoutsMade_; }
    size_t keptLayouts() const { return layouts_.size(); }

private:
    struct TextBlock;
    struct WorldView;
    struct Placed;
    void paintWorld(const FrameDesc& frame, bool covered);
    // Where a world item lands on screen; nothing when it is not drawn at all.
    std::optional<Placed> place(const DrawItem& item, const WorldView& view) const;
    // Whether the frame's bottom world items are opaque, unturned sprites that together cover the
    // whole screen (two tiles of a scrolling backdrop), so that nothing drawn before them (the
    // clear, the camera's background) can show.
    bool coveredByBottomSprites(const FrameDesc& frame);
    void drawWorldItem(const DrawItem& item, const WorldView& view);
    void drawImage(const UiDrawItem& item);
    void drawText(const UiDrawItem& item);
    void drawLabel(const OverlayLabel& label);
    void drawTextBlock(const TextBlock& block);
    // The block's lines, kept from the frame before when nothing they are made from changed.
    const ui::TextLayout& layoutOf(const TextBlock& block);
    bool setClip(const std::optional<Rect>& clip);
    // An unturned sprite on a renderer that stretches on the CPU, blitted from a copy already at
    // its drawn size; false when there is none and the caller draws it the general way.
    bool blitStretched(const SpritePtr& sprite, bool silhouette, const SDL_FRect& dst, bool mirrorX, bool mirrorY,
                       Color color);
    SDL_Rect onCanvas(SDL_Rect& at) const;
    // A copy drawn at its own size at `at` (in the viewport), as the software renderer draws a
    // texture: tinted by the colour modulation, blended unless opaque.
    void blitOntoCanvas(SDL_Surface& picture, SDL_Rect at, SpriteTextures::Tint tint, bool opaque);
    void drawAsTexture(SDL_Surface& picture, SDL_Rect at, SpriteTextures::Tint tint, bool opaque);
    // A small turned sprite on a renderer that turns on the CPU, blitted from a copy turned to the
    // nearest whole degree; false when there is none and the caller turns it the general way.
    bool blitTurned(const DrawItem& item, const Placed& placed);
    // An unturned outlined line on a renderer that blits on the CPU: its edge blitted at once from
    // the copies the text cache composited; false when the caller blits the copies one by one.
    bool blitPreparedOutline(const std::string& text, const TextBlock& block, const SDL_FRect& dst);
    // An unturned line of text blended onto the canvas by its kept pixels; false when the caller
    // draws it through the renderer.
    bool blitLine(const TextCache::Line& line, const SDL_FRect& dst, Color color);

    SDL_Renderer* renderer_;
    SDL_Surface* canvas_ = nullptr;
    SDL_Surface* target_ = nullptr;  // what this frame is drawn on, when blitted on the CPU
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    SpriteTextures sprites_;
    TextCache texts_;
    struct KeptLayout {
        ui::TextLayoutCache layout;
        uint64_t paint = 0;  // the last frame that drew it
    };
    // By the hash of their inputs; only the texts of the last frame painted.
    std::unordered_map<uint64_t, KeptLayout> layouts_;
    uint64_t layoutsMade_ = 0;
    uint64_t painted_ = 0;
    bool softwareRenderer_ = false;
    bool blitsOnCpu_ = false;  // software, drawn at the output's own scale onto a surface within reach
    bool preparedEdges_ = true;
    bool ownBlends_ = true;
};

}  // namespace eng
