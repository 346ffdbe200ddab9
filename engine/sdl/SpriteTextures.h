#pragma once
// The textures of sprites on one SDL renderer, uploaded on first use and kept by sprite. Each
// sprite may also get its white silhouette (its alpha with white colour): tinted with the colour
// modulation, that is the flat-colour shader's hit flash.
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"

struct SDL_Renderer;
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
    // Frees the textures of sprites that no longer exist.
    void sweep();
    size_t size() const { return entries_.size(); }

    // Colour of fully transparent pixels taken from their visible neighbours, so that a filtered
    // edge blends into the sprite's colour rather than into black.
    static Image bleedEdges(const Image& image);
    static Image silhouetteOf(const Image& image);

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* normal = nullptr;
        SDL_Texture* silhouette = nullptr;
        bool failed = false;
    };
    SDL_Texture* upload(const Image& image);
    Entry& entryFor(const SpritePtr& sprite);
    void release(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace eng
