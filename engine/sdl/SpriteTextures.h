#pragma once
// The textures of sprites on one SDL renderer, uploaded on first use and kept by sprite. Each
// sprite may also get its white silhouette (its alpha with white colour): tinted with the colour
// modulation, that is the flat-colour shader's hit flash.
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

struct SDL_FPoint;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer);
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // The sprite's texture (its silhouette when asked); a null sprite gives a white pixel, to be
    // stretched and tinted into a filled box. Null when the picture cannot be made (logged once).
    SDL_Texture* get(const SpritePtr& sprite, bool silhouette);
    // The same picture already stretched to w x h pixels and mirrored as asked, for a renderer
    // that blends on the CPU: blitted at its own size onto the canvas, it is a plain blit, where
    // stretching or mirroring on the fly would allocate and fill scratch surfaces on every draw.
    // Kept as pixels, for the painter to blit onto the canvas itself (see-through copies in the
    // other byte order, opaque ones in the canvas's: PixelFormats.h). Copies not drawn for a while
    // are freed by endFrame(). Null when the copy cannot be made.
    // When `opaque` is given, it tells whether every pixel of the copy is fully opaque.
    const SDL_Surface* stretched(const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX, bool mirrorY,
                                 bool* opaque = nullptr);
    // A draw's tint in whole levels, as the colour modulation takes it.
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Tint&) const = default;
        bool plain() const { return *this == Tint{}; }
    };
    struct Copy {
        SDL_Surface* picture = nullptr;
        bool opaque = false;  // every pixel of the picture is fully opaque
        bool tinted = false;  // the tint is in its pixels: draw it untinted
    };
    // The stretched copy for a draw in `tint`. A tint that stays the same (asked for at the last
    // use of the copy too: a faded ring, a tinted flash) is baked into a copy of its own, kept in
    // the canvas's byte order, so that it draws as a plain blend instead of a modulated one; a tint
    // that changes from draw to draw (a fade) is never baked and costs nothing more.
    Copy stretched(const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX, bool mirrorY, Tint tint);
    // A small picture drawn at w x h pixels, mirrored as asked and turned by a whole number of
    // degrees (clockwise on the screen, as SDL turns) about `centre`, a point of that box; for a
    // renderer that turns on the CPU, where turning a bullet on the fly allocates, turns and frees
    // a scratch surface on every draw. Drawn with the box's top-left corner at (x, y), the copy goes
    // at (x - left, y - top). Kept as pixels in the other byte order, as see-through stretched
    // copies are. Freed like the stretched copies. None when the box is larger than
    // kMaxTurnedPixels, the copies are over their budget, or the copy cannot be made.
    struct Turned {
        SDL_Surface* picture = nullptr;
        int left = 0, top = 0, w = 0, h = 0;
    };
    std::optional<Turned> turned(const SpritePtr& sprite, bool silhouette, int w, int h, SDL_FPoint centre,
                                 bool mirrorX, bool mirrorY, int degrees);
    size_t turnedCount() const;
    // Whole degrees keep at most 360 turns of a size: a turn is drawn at most half a degree off,
    // less than a tenth of a pixel at the tip of a bullet.
    static constexpr long kMaxTurnedPixels = 128L * 128L;
    static constexpr long kTurnedBudgetPixels = 8L * 1024L * 1024L;

    // Counts a painted frame and frees the stretched and turned copies that went unused for
    // kStretchedLife frames.
    void endFrame();
    // Frees the textures of sprites that no longer exist.
    void sweep();
    size_t size() const { return entries_.size(); }
    size_t stretchedCount() const;

    static constexpr uint64_t kStretchedLife = 120;
    static constexpr uint64_t kAgeingInterval = 8;
    static constexpr long kMostFreedPixels = 1024L * 1024L;
    // Larger copies are not kept: a sprite blown up far past the screen is stretched on the fly.
    // On a large screen the limits grow with it (see fitScreen): a background taller than a
    // full-HD screen must not be stretched afresh every frame.
    static constexpr long kMaxStretchedPixels = 2048L * 2048L;
    static constexpr long kMaxStretchedScreens = 4;
    // All kept copies together; past it, new sizes are stretched on the fly until old ones age out
    // (a sprite that grows every frame would otherwise keep a copy for each size it passed).
    static constexpr long kStretchedBudgetPixels = 16L * 1024L * 1024L;
    static constexpr long kStretchedBudgetScreens = 12;
    // Sizes the limits to a screen of w x h pixels (never below the fixed ones).
    void fitScreen(int w, int h);

    // The picture in white, its alpha kept: what a flat-colour flash is tinted from.
    static Image silhouetteOf(const Image& image);

private:
    struct Stretched {
        int w = 0, h = 0;
        unsigned variant = 0;  // silhouette and mirror bits
        SDL_Surface* picture = nullptr;
        bool opaque = false;  // every pixel's alpha is full
        uint64_t lastUsed = 0;
        uint64_t made = 0;
        Tint lastTint;                  // asked for at the last tinted use
        SDL_Surface* baked = nullptr;   // the copy in bakedTint
        Tint bakedTint;
        bool bakedOpaque = false;
    };
    struct TurnedCopy {
        Turned copy;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* normal = nullptr;
        SDL_Texture* silhouette = nullptr;
        bool failed = false;
        // The prepared pictures in the renderer's stretching format, made on the first stretch.
        SDL_Surface* normalSource = nullptr;
        SDL_Surface* silhouetteSource = nullptr;
        // The same in the see-through order: a picture whose copies come out see-through is
        // stretched in that order at once, where stretching in the canvas's would need a
        // conversion of every new copy (a beam that grows makes one a frame).
        SDL_Surface* normalSeeThrough = nullptr;
        SDL_Surface* silhouetteSeeThrough = nullptr;
        bool lastSeeThrough = false;  // the last copy made came out see-through
        // New copies made in frames running up to lastMade: a picture that takes a new size every
        // frame (a beam that grows) is told from one drawn at a few sizes by turns.
        uint64_t lastMade = 0;
        int madeRunning = 0;
        std::vector<Stretched> stretched;
        // By size, turn and variant (see turnKey).
        std::unordered_map<uint32_t, TurnedCopy> turned;
    };
    SDL_Texture* upload(const Image& image);
    Entry& entryFor(const SpritePtr& sprite);
    // The kept copy of the picture at w x h, mirrored as asked, made when missing; null when it
    // is too large or over the budget to keep, or cannot be made.
    Stretched* copyFor(Entry& e, const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX, bool mirrorY);
    void release(Entry& e);
    SDL_Surface* sourceFor(Entry& e, const SpritePtr& sprite, bool silhouette);
    SDL_Surface* seeThroughSourceFor(Entry& e, const SpritePtr& sprite, bool silhouette);
    // A new copy, opaque in the canvas's order, see-through in the other.
    SDL_Surface* stretch(Entry& e, const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX, bool mirrorY,
                         bool& opaque);
    SDL_Surface* stretchedSurface(SDL_Surface* source, int w, int h, bool mirrorX, bool mirrorY);
    static SDL_Surface* inOrder(SDL_Surface* surface, bool seeThroughOrder);
    void bake(Entry& e, const SpritePtr& sprite, Stretched& s, Tint tint);
    void drop(Stretched& s);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
    SDL_Texture* white_ = nullptr;
    Entry whiteEntry_;  // the stretched copies of the white pixel
    uint64_t frame_ = 0;
    bool agedInPart_ = false;  // copies past their life are left for the next frame
    long stretchedPixels_ = 0;
    long maxStretchedPixels_ = kMaxStretchedPixels;
    long stretchedBudgetPixels_ = kStretchedBudgetPixels;
    long turnedPixels_ = 0;
};

}  // namespace eng
