#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : entries_) release(e);
    if (white_) SDL_DestroyTexture(white_);
}

void SpriteTextures::release(Entry& e) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.normal = e.silhouette = nullptr;
}

SDL_Texture* SpriteTextures::upload(const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return nullptr;
    if (SDL_UpdateTexture(t, nullptr, image.bytes().data(), image.width() * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

Image SpriteTextures::bleedEdges(const Image& image) {
    Image out = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    Rgba8 p = image.pixel(x + dx, y + dy);
                    if (p.a == 0) continue;
                    r += p.r;
                    g += p.g;
                    b += p.b;
                    ++n;
                }
            if (n > 0) out.setPixel(x, y, {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 0});
        }
    return out;
}

Image SpriteTextures::silhouetteOf(const Image& image) {
    Image out = image;
    std::vector<uint8_t>& px = out.bytes();
    for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    return out;
}

SpriteTextures::Entry& SpriteTextures::entryFor(const SpritePtr& sprite) {
    Entry& e = entries_[sprite.get()];
    // Another sprite at the address of one that is gone: its textures are not this one's.
    if (e.sprite.lock() != sprite) {
        release(e);
        e = Entry{sprite};
    }
    return e;
}

SDL_Texture* SpriteTextures::get(const SpritePtr& sprite, bool silhouette) {
    if (!sprite) {
        if (!white_) white_ = upload([] {
            Image px(1, 1);
            px.fill({255, 255, 255, 255});
            return px;
        }());
        return white_;
    }
    Entry& e = entryFor(sprite);
    SDL_Texture*& slot = silhouette ? e.silhouette : e.normal;
    if (slot || e.failed) return slot;
    std::shared_ptr<const Image> image = sprite->image();
    if (image && !image->empty()) slot = upload(silhouette ? silhouetteOf(*image) : bleedEdges(*image));
    if (!slot) {
        e.failed = true;
        log::once(str("sdl:sprite-", sprite->name()), LogLevel::Error,
                  str("draw: the sprite '", sprite->name(), "' has no picture to upload (", SDL_GetError(),
                      "); it is not drawn"));
    }
    return slot;
}

void SpriteTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
