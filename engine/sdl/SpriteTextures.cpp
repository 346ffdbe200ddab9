/*
 * Keeps the pictures a renderer draws sprites with: uploaded textures, surfaces stretched to an
 * exact size, and surfaces turned by whole degrees. What is derived from one sprite sits in an
 * Entry found by the sprite's address, while a null sprite stands for a white pixel with storage
 * of its own. Stretched and turned pictures are reused and count their pixels against budgets; a
 * request that does not fit gets nothing. endFrame() advances the frame number that stamps each
 * use and frees copies left unused too long, and sweep() drops the entries of sprites that are
 * gone.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/PixelFormats.h"

namespace eng {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

namespace {

// The format SDL's software renderer stretches in, the canvas's.
constexpr uint32_t kStretchFormat = pixels::kCanvas;

// Flips the picture left to right. Pixels move as whole 32-bit words, so the surface must have
// four bytes a pixel; each row is found through the pitch, which may be wider than the row.
void mirrorRows(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        std::reverse(row, row + s->w);
    }
}

void mirrorColumns(SDL_Surface* s) {
    auto* px = static_cast<uint8_t*>(s->pixels);
    // Whole rows trade places from the outside in, turning the picture upside down: with 5 rows, 0
    // swaps with 4, 1 with 3, and row 2 stays.
    for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(px + static_cast<ptrdiff_t>(top) * s->pitch, px + static_cast<ptrdiff_t>(top) * s->pitch + s->w * 4,
                         px + static_cast<ptrdiff_t>(bottom) * s->pitch);
}

}  // namespace

// Has to run while the renderer is still alive: destroying an SDL renderer frees its textures, and
// these calls would then touch freed ones.
SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : entries_) release(e);
    release(whiteEntry_);
    if (white_) SDL_DestroyTexture(white_);
}

// Gives the copies' pixels back to both budgets and clears the pointers and lists, so a second
// release does nothing. SDL_FreeSurface accepts null, so the see-through surfaces need no check.
void SpriteTextures::release(Entry& e) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    if (e.normalSource) SDL_FreeSurface(e.normalSource);
    if (e.silhouetteSource) SDL_FreeSurface(e.silhouetteSource);
    SDL_FreeSurface(e.normalSeeThrough);
    SDL_FreeSurface(e.silhouetteSeeThrough);
    e.normalSeeThrough = e.silhouetteSeeThrough = nullptr;
    for (Stretched& s : e.stretched) drop(s);
    for (auto& [key, t] : e.turned) {
        turnedPixels_ -= static_cast<long>(t.copy.w) * t.copy.h;
        SDL_FreeSurface(t.copy.picture);
    }
    e.normal = e.silhouette = nullptr;
    e.normalSource = e.silhouetteSource = nullptr;
    e.stretched.clear();
    e.turned.clear();
}

SDL_Texture* SpriteTextures::upload(const Image& image) {
    if (image.empty()) return nullptr;
    // In the canvas's byte order, as opaque copies are (PixelFormats.h).
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, pixels::kCanvas, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return nullptr;
    std::vector<uint8_t> ordered(image.bytes().size());
    const int pitch = image.width() * 4;
    if (SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.bytes().data(), pitch,
                          pixels::kCanvas, ordered.data(), pitch) != 0 ||
        SDL_UpdateTexture(t, nullptr, ordered.data(), pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// White with the picture's own alpha: colour modulation then multiplies 255, so the shape comes
// out in exactly the tint's colour.
Image SpriteTextures::silhouetteOf(const Image& image) {
    Image out = image;
    std::vector<uint8_t>& px = out.bytes();
    for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    return out;
}

SpriteTextures::Entry& SpriteTextures::entryFor(const SpritePtr& sprite) {
    // A new address gets an empty entry, whose weak pointer locks to null and so takes the same
    // path as a reused address. The sprite must not be null.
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
    std::shared_ptr<const Image> image = silhouette ? sprite->image() : sprite->drawnImage();
    if (image && !image->empty()) slot = upload(silhouette ? silhouetteOf(*image) : *image);
    if (!slot) {
        // The failure is remembered for the whole entry: neither form is tried again, and
        // copyFor() and turned() refuse the sprite too.
        e.failed = true;
        log::once(str("sdl:sprite-", sprite->name()), LogLevel::Error,
                  str("draw: the sprite '", sprite->name(), "' has no picture to upload (", SDL_GetError(),
                      "); it is not drawn"));
    }
    return slot;
}

SDL_Surface* SpriteTextures::sourceFor(Entry& e, const SpritePtr& sprite, bool silhouette) {
    SDL_Surface*& slot = silhouette ? e.silhouetteSource : e.normalSource;
    if (slot) return slot;
    Image picture(1, 1);
    picture.fill({255, 255, 255, 255});
    if (sprite) {
        std::shared_ptr<const Image> image = silhouette ? sprite->image() : sprite->drawnImage();
        if (!image || image->empty()) return nullptr;
        picture = silhouette ? silhouetteOf(*image) : *image;
    }
    // This surface only borrows the bytes of picture. The conversion makes a copy of its own, so
    // the cached slot stays valid once picture is gone.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes().data(), picture.width(), picture.height(), 32,
                                                           picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    slot = SDL_ConvertSurfaceFormat(rgba, kStretchFormat, 0);
    SDL_FreeSurface(rgba);
    return slot;
}

SDL_Surface* SpriteTextures::seeThroughSourceFor(Entry& e, const SpritePtr& sprite, bool silhouette) {
    SDL_Surface*& slot = silhouette ? e.silhouetteSeeThrough : e.normalSeeThrough;
    if (slot) return slot;
    SDL_Surface* canvasOrder = sourceFor(e, sprite, silhouette);
    if (canvasOrder) slot = SDL_ConvertSurfaceFormat(canvasOrder, pixels::kSeeThrough, 0);
    return slot;
}

// In the source's own order: the stretch treats the four channels alike.
SDL_Surface* SpriteTextures::stretchedSurface(SDL_Surface* source, int w, int h, bool mirrorX, bool mirrorY) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    if (!out) return nullptr;
    // SDL's linear stretch refuses some tiny sources; the nearest pixel is then the same picture.
    if (SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) SDL_SoftStretch(source, nullptr, out, nullptr);
    if (mirrorX) mirrorRows(out);
    if (mirrorY) mirrorColumns(out);
    return out;
}

namespace {

bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        // Alpha is read from the top byte of the 32-bit pixel, as in ARGB8888; the first row with
        // a pixel below 255 ends the search.
        if (!std::all_of(row, row + s->w, [](uint32_t p) { return (p >> 24) == 0xffu; })) return false;
    }
    return true;
}

// The tint baked into an ARGB surface's pixels.
void modulate(SDL_Surface* s, SpriteTextures::Tint t) {
    const Rgba8 tint{t.r, t.g, t.b, t.a};
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = pixels::modulated(row[x], tint);
    }
}

}  // namespace

// Takes the surface: the same picture in the asked order, or null when it cannot be converted.
SDL_Surface* SpriteTextures::inOrder(SDL_Surface* out, bool seeThroughOrder) {
    const uint32_t wanted = seeThroughOrder ? pixels::kSeeThrough : pixels::kCanvas;
    // Already in the asked order, the surface goes back as it came. Otherwise the input is freed
    // even if the conversion fails, so the caller must use only the result.
    if (out->format->format == wanted) return out;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(out, wanted, 0);
    SDL_FreeSurface(out);
    return converted;
}

SDL_Surface* SpriteTextures::stretch(Entry& e, const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX,
                                     bool mirrorY, bool& opaque) {
    // Stretched in the order that the last copy needed, which a picture's copies mostly share.
    SDL_Surface* source =
        e.lastSeeThrough ? seeThroughSourceFor(e, sprite, silhouette) : sourceFor(e, sprite, silhouette);
    SDL_Surface* out = source ? stretchedSurface(source, w, h, mirrorX, mirrorY) : nullptr;
    if (!out) return nullptr;
    opaque = allOpaque(out);
    // The order used for the stretch is a guess from the last copy. A wrong guess costs one
    // conversion in inOrder(), and the next stretch starts from the order that was needed here.
    e.lastSeeThrough = !opaque;
    // Opaque, it goes in the canvas's byte order; see-through, in the other (PixelFormats.h).
    return inOrder(out, !opaque);
}

void SpriteTextures::drop(Stretched& s) {
    // A tinted twin has the same size, so it counts again: a 100x50 copy gives back 10000 pixels
    // with one, 5000 without.
    stretchedPixels_ -= static_cast<long>(s.w) * s.h * (s.baked ? 2 : 1);
    SDL_FreeSurface(s.picture);
    if (s.baked) SDL_FreeSurface(s.baked);
    s.picture = s.baked = nullptr;
}

void SpriteTextures::bake(Entry& e, const SpritePtr& sprite, Stretched& s, Tint tint) {
    const long pixels = static_cast<long>(s.w) * s.h;
    // Only a first bake needs room in the budget; a later one replaces a surface of the same size,
    // so the count stays as it was.
    if (!s.baked && stretchedPixels_ + pixels > stretchedBudgetPixels_) return;
    // Stretched again from the canvas-order source, as s.picture may be in the see-through order
    // and modulate() works on ARGB pixels. If this fails, an earlier bake stays in place.
    SDL_Surface* source = sourceFor(e, sprite, (s.variant & 1u) && sprite);
    SDL_Surface* out = source ? stretchedSurface(source, s.w, s.h, s.variant & 2u, s.variant & 4u) : nullptr;
    if (!out) return;
    modulate(out, tint);
    const bool opaque = allOpaque(out);
    // In the canvas's own order whatever its alpha: blending it is SDL's fast plain blend.
    if (s.baked) SDL_FreeSurface(s.baked);
    else stretchedPixels_ += pixels;
    s.baked = out;
    s.bakedTint = tint;
    s.bakedOpaque = opaque;
}

SpriteTextures::Copy SpriteTextures::stretched(const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX,
                                               bool mirrorY, Tint tint) {
    Entry& e = sprite ? entryFor(sprite) : whiteEntry_;
    Stretched* s = copyFor(e, sprite, silhouette, w, h, mirrorX, mirrorY);
    if (!s) return {};
    const Copy plain{s->picture, s->opaque, false};
    if (tint.plain()) return plain;
    // A tint is baked only when two tinted requests in a row ask for it. After blue, a first red
    // request gets the plain picture and a second the baked one, so a tint that changes at every
    // request never costs a stretch each time. The last field of the result says whether the tint
    // is already in the pixels.
    const bool steady = s->lastTint == tint;
    s->lastTint = tint;
    if (!(s->baked && s->bakedTint == tint) && steady) bake(e, sprite, *s, tint);
    if (s->baked && s->bakedTint == tint) return {s->baked, s->bakedOpaque, true};
    return plain;
}

void SpriteTextures::fitScreen(int w, int h) {
    const long screen = static_cast<long>(std::max(w, 0)) * std::max(h, 0);
    // The constants are floors: a small screen, or a side of zero or less, leaves the limits at
    // them. Copies already made stay even when the limits shrink.
    maxStretchedPixels_ = std::max(kMaxStretchedPixels, kMaxStretchedScreens * screen);
    stretchedBudgetPixels_ = std::max(kStretchedBudgetPixels, kStretchedBudgetScreens * screen);
}

SpriteTextures::Stretched* SpriteTextures::copyFor(Entry& e, const SpritePtr& sprite, bool silhouette, int w, int h,
                                                   bool mirrorX, bool mirrorY) {
    if (w < 1 || h < 1 || static_cast<long>(w) * h > maxStretchedPixels_) return nullptr;
    if (e.failed) return nullptr;
    // One bit for each choice: a silhouette mirrored vertically is 1 | 4 = 5.
    const unsigned variant = (silhouette ? 1u : 0u) | (mirrorX ? 2u : 0u) | (mirrorY ? 4u : 0u);
    for (Stretched& s : e.stretched)
        if (s.w == w && s.h == h && s.variant == variant) {
            s.lastUsed = frame_;
            return &s;
        }
    // A picture that takes a new size every frame (a beam that grows) would keep a copy of every
    // size it passed until they aged out: once it has for three frames running, the copy made for
    // the last frame and drawn only then gives way to the new one.
    if (e.lastMade + 1 == frame_) ++e.madeRunning;
    else if (e.lastMade != frame_) e.madeRunning = 1;
    e.lastMade = frame_;
    // With new copies in frames 10, 11 and 12 the count reaches 3 in frame 12, and the copy made
    // and last used in frame 11 is dropped. One already handed out in frame 12 has lastUsed 12, so
    // its surface is not freed here while that frame may still draw with it.
    const auto passed = std::ranges::find_if(e.stretched, [&](const Stretched& s) {
        return e.madeRunning >= 3 && s.variant == variant && s.made + 1 == frame_ && s.lastUsed + 1 == frame_;
    });
    if (passed != e.stretched.end()) {
        drop(*passed);
        e.stretched.erase(passed);
    }
    // Checked after the drop above, whose pixels are free again. Nothing else is evicted to make
    // room; a full budget eases as endFrame() and sweep() free copies.
    if (stretchedPixels_ + static_cast<long>(w) * h > stretchedBudgetPixels_) return nullptr;
    bool full = false;
    SDL_Surface* t = stretch(e, sprite, silhouette && sprite, w, h, mirrorX, mirrorY, full);
    if (!t) return nullptr;
    stretchedPixels_ += static_cast<long>(w) * h;
    return &e.stretched.emplace_back(Stretched{w, h, variant, t, full, frame_, frame_});
}

const SDL_Surface* SpriteTextures::stretched(const SpritePtr& sprite, bool silhouette, int w, int h, bool mirrorX,
                                             bool mirrorY, bool* opaque) {
    const Stretched* s = copyFor(sprite ? entryFor(sprite) : whiteEntry_, sprite, silhouette, w, h, mirrorX, mirrorY);
    if (opaque) *opaque = s && s->opaque;
    return s ? s->picture : nullptr;
}

namespace {

// Size, turn and variant in one key: the boxes are at most 128 pixels a side.
uint32_t turnKey(int w, int h, int degrees, unsigned variant) {
    // Width takes bits 0 to 7, height 8 to 15, degrees 16 to 24 (359 fits in nine bits) and the
    // variant 25 to 27. A 10x20 box at 90 degrees with variant 1 gives 10 + 5120 + 5898240 +
    // 33554432 = 39457802.
    return static_cast<uint32_t>(w) | static_cast<uint32_t>(h) << 8 | static_cast<uint32_t>(degrees) << 16 |
           variant << 25;
}

}  // namespace

std::optional<SpriteTextures::Turned> SpriteTextures::turned(const SpritePtr& sprite, bool silhouette, int w, int h,
                                                             SDL_FPoint centre, bool mirrorX, bool mirrorY,
                                                             int degrees) {
    // Sides above 255 would spill out of the eight bits each has in turnKey() and collide with
    // other keys.
    if (!sprite || w < 1 || h < 1 || w > 255 || h > 255 || static_cast<long>(w) * h > kMaxTurnedPixels) return {};
    // Brought into 0 to 359, since % keeps the sign in C++: -90 becomes 270 and 450 becomes 90.
    degrees = ((degrees % 360) + 360) % 360;
    Entry& e = entryFor(sprite);
    if (e.failed) return {};
    const unsigned variant = (silhouette ? 1u : 0u) | (mirrorX ? 2u : 0u) | (mirrorY ? 4u : 0u);
    const uint32_t key = turnKey(w, h, degrees, variant);
    if (auto it = e.turned.find(key); it != e.turned.end()) {
        it->second.lastUsed = frame_;
        return it->second.copy;
    }
    SDL_Texture* source = get(sprite, silhouette);
    if (!source) return {};
    // Where the box's corners go, turned clockwise about the centre on a y-down screen; the box's
    // top-left corner sits on a whole pixel of the copy, so that the copy is the draw moved.
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {double(w), 0.0}, {double(w), double(h)}, {0.0, double(h)}}) {
        const double dx = x - centre.x, dy = y - centre.y;
        const double tx = dx * cs - dy * sn, ty = dx * sn + dy * cs;
        minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
    Turned t;
    // The leftmost corner lands at left + centre.x + minX, which is at least 1, so a clear margin
    // surrounds the picture. A 10x10 box turned 45 degrees about (5, 5) reaches 7.07 each way:
    // left is ceil(2.07) + 1 = 4 and w is ceil(16.07) + 2 = 19.
    t.left = static_cast<int>(std::ceil(-centre.x - minX)) + 1;
    t.top = static_cast<int>(std::ceil(-centre.y - minY)) + 1;
    t.w = static_cast<int>(std::ceil(t.left + centre.x + maxX)) + 2;
    t.h = static_cast<int>(std::ceil(t.top + centre.y + maxY)) + 2;
    if (turnedPixels_ + static_cast<long>(t.w) * t.h > kTurnedBudgetPixels) return {};
    SDL_Texture* turnedInto = SDL_CreateTexture(renderer_, pixels::kSeeThrough, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
    t.picture = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, pixels::kSeeThrough);
    if (!turnedInto || !t.picture) {
        if (turnedInto) SDL_DestroyTexture(turnedInto);
        SDL_FreeSurface(t.picture);
        return {};
    }
    // The renderer turns the picture into the copy as it would onto the screen, untinted and
    // unblended: the tint and the blend come when the copy is drawn.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    // The renderer's colour and blend mode are saved along with its target, so that whatever is
    // being drawn can go on afterwards unchanged.
    Uint8 r0 = 0, g0 = 0, b0 = 0, a0 = 0;
    SDL_GetRenderDrawColor(renderer_, &r0, &g0, &b0, &a0);
    SDL_BlendMode drawMode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
    bool made = SDL_SetRenderTarget(renderer_, turnedInto) == 0;
    if (made) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_);
        // source is the shared texture that get() hands out, so a tint left on it by an earlier
        // draw would end up in the copy. Its blend mode is put back below, but the modulation
        // stays at full.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const SDL_FRect box{static_cast<float>(t.left), static_cast<float>(t.top), static_cast<float>(w),
                            static_cast<float>(h)};
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        made = SDL_RenderCopyExF(renderer_, source, nullptr, &box, degrees, &centre,
                                 static_cast<SDL_RendererFlip>(flip)) == 0;
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        // Read back as pixels, for the painter to blend onto the canvas itself.
        made = made && SDL_RenderReadPixels(renderer_, nullptr, pixels::kSeeThrough, t.picture->pixels, t.picture->pitch) == 0;
    }
    // Put back on failure too. The read has to come before this, as SDL_RenderReadPixels reads the
    // current target.
    SDL_SetRenderTarget(renderer_, screen);
    SDL_SetRenderDrawColor(renderer_, r0, g0, b0, a0);
    SDL_SetRenderDrawBlendMode(renderer_, drawMode);
    SDL_DestroyTexture(turnedInto);
    if (!made) {
        SDL_FreeSurface(t.picture);
        return {};
    }
    // Only finished copies are kept, so a failed one is tried again at the next request. The
    // returned Turned points to the same surface, which the cache goes on owning.
    e.turned.emplace(key, TurnedCopy{t, frame_});
    turnedPixels_ += static_cast<long>(t.w) * t.h;
    return t;
}

size_t SpriteTextures::turnedCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.turned.size();
    return n;
}

void SpriteTextures::endFrame() {
    // Ageing now and then is enough: a copy lives at most a few frames past its life. Giving its
    // memory back costs (a beam's copies are megabytes), so at most kMostFreedPixels go a frame and
    // the rest on the frames after.
    if (++frame_ % kAgeingInterval != 0 && !agedInPart_) return;
    agedInPart_ = false;
    long freed = 0;
    // Decides for one copy and keeps the tally that all entries share in this pass. The limit is
    // tested before the copy is added, so even a copy larger than the whole limit can go; once it
    // is reached, agedInPart_ makes the next endFrame() carry on whatever the interval.
    auto expired = [&](uint64_t lastUsed, long pixels) {
        if (frame_ - lastUsed <= kStretchedLife) return false;
        if (freed >= kMostFreedPixels) {
            agedInPart_ = true;
            return false;
        }
        freed += pixels;
        return true;
    };
    auto age = [&](Entry& e) {
        std::erase_if(e.stretched, [&](Stretched& s) {
            if (!expired(s.lastUsed, static_cast<long>(s.w) * s.h)) return false;
            drop(s);
            return true;
        });
        std::erase_if(e.turned, [&](const auto& kv) {
            const TurnedCopy& t = kv.second;
            if (!expired(t.lastUsed, static_cast<long>(t.copy.w) * t.copy.h)) return false;
            turnedPixels_ -= static_cast<long>(t.copy.w) * t.copy.h;
            SDL_FreeSurface(t.copy.picture);
            return true;
        });
    };
    for (auto& [key, e] : entries_) age(e);
    age(whiteEntry_);
}

size_t SpriteTextures::stretchedCount() const {
    size_t n = whiteEntry_.stretched.size();
    for (const auto& [key, e] : entries_) n += e.stretched.size();
    return n;
}

void SpriteTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // entryFor() replaces a dead sprite's entry only when a new sprite gets the same address;
        // otherwise its textures stay until they are released here.
        if (it->second.sprite.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
