#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/sdl/PixelFormats.h"

namespace eng {

namespace {

// The alpha of every pixel of a rendered line, row by row.
std::vector<uint8_t> coverageOf(SDL_Surface* s) {
    std::vector<uint8_t> out;
    SDL_Surface* argb =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    out.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
    return out;
}

// A surface of ARGB pixels, as the lines are rendered.
SDL_Surface* argbSurface(const std::vector<uint32_t>& pixels, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y)
        std::copy_n(
            pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w), w,
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch));
    SDL_UnlockSurface(s);
    return s;
}

// A pixel as the renderer leaves it after blending copies of colour c one after the other, with
// the given alphas, over v: each blend truncates its two terms.
unsigned blendAll(std::span<const uint8_t> alphas, unsigned c, unsigned v) {
    for (unsigned s : alphas) v = c * s / 255u + (255u - s) * v / 255u;
    return v;
}

// Values below a pixel at which a combined edge is fitted to its copies.
constexpr unsigned kFitValues[] = {0, 40, 90, 128, 170, 215, 255};

// The largest and the smallest of what the copies' blends leave over the fitted values, less
// what a single blend with the given transparency leaves.
std::pair<int, int> residuals(std::span<const uint8_t> alphas, unsigned c, unsigned through) {
    int low = 1 << 30, high = -(1 << 30);
    for (unsigned v : kFitValues) {
        const int r = int(blendAll(alphas, c, v)) - int(through * v / 255u);
        low = std::min(low, r), high = std::max(high, r);
    }
    return {low, high};
}

// One pixel of an edge, ARGB, that blended once (tinted in the edge's colour) leaves what the
// copies under it leave blended one by one. Under one copy it is that copy, to the bit. Where
// copies overlap, every blend truncates, so the copies darken a few levels more than the exact
// product of their transparencies, and by levels rather than by a share: the alpha, and the
// colour that the tint scales, are chosen to keep every value below within the fewest levels
// (two for an opaque edge, a few where many faint copies overlap).
uint32_t combinedPixel(std::span<const uint8_t> alphas, Rgba8 tint) {
    if (alphas.empty()) return 0x00FFFFFFu;
    if (alphas.size() == 1) return (uint32_t{alphas[0]} << 24) | 0xFFFFFFu;
    // Between the transparency that leaves what the blends leave of white and the one that
    // leaves what they leave halfway.
    const unsigned low = blendAll(alphas, 0, 255);
    const unsigned high = std::min(255u, (2 * blendAll(alphas, 0, 128) + 1) * 255u / 256u + 1);
    unsigned through = low;
    int fewest = 1 << 30;
    for (unsigned t = low; t <= std::max(low, high); ++t) {
        const auto [least, most] = residuals(alphas, 0, t);
        const int e = std::max(std::abs(least), std::abs(most));
        if (e < fewest) through = t, fewest = e;
    }
    const unsigned a = 255u - through;
    uint32_t out = uint32_t{a} << 24;
    const uint8_t channels[] = {tint.r, tint.g, tint.b};
    for (int i = 0; i < 3; ++i) {
        const unsigned c = channels[i];
        unsigned white = 255;
        if (c > 0 && a > 0) {
            // The tinted colour's own share: halfway between the extremes of what is left to match.
            const auto [least, most] = residuals(alphas, c, through);
            const int target = std::clamp((least + most + 1) / 2, 0, static_cast<int>(c * a / 255u));
            // The least white whose tinted share reaches it, or the one below when that is nearer.
            const unsigned tinted = (static_cast<unsigned>(target) * 255u + a - 1) / a;
            white = std::min(255u, (tinted * 255u + c - 1) / c);
            auto share = [&](unsigned w) { return static_cast<int>((w * c / 255u) * a / 255u); };
            if (white > 0 && std::abs(share(white - 1) - target) < std::abs(share(white) - target)) --white;
        }
        out |= uint32_t{white} << (16 - 8 * i);
    }
    return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, size_t maxBytes, size_t maxLines)
    : renderer_(renderer), fonts_(std::move(fonts)), maxBytes_(maxBytes), maxLines_(maxLines < 1 ? 1 : maxLines) {
    SDL_RendererInfo info{};
    keepPixels_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextCache::~TextCache() {
    for (Entry& e : lru_) release(e);
}

void TextCache::release(Entry& e) {
    if (e.line.texture) SDL_DestroyTexture(e.line.texture);
    if (e.edge.texture) SDL_DestroyTexture(e.edge.texture);
    SDL_FreeSurface(e.line.pixels);
    SDL_FreeSurface(e.edge.pixels);
}

// In the byte order of see-through pictures, or in the canvas's where it is to be drawn with the
// fast plain blend of one order (PixelFormats.h).
void TextCache::keep(SDL_Surface* picture, SDL_Texture*& texture, SDL_Surface*& pixels, bool canvasOrder) {
    if (!picture) return;
    const uint32_t order = canvasOrder ? pixels::kCanvas : pixels::kSeeThrough;
    SDL_Surface* ordered = picture->format->format == order ? picture : SDL_ConvertSurfaceFormat(picture, order, 0);
    if (ordered != picture) SDL_FreeSurface(picture);
    if (!ordered) return;
    texture = SDL_CreateTextureFromSurface(renderer_, ordered);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (texture && keepPixels_) pixels = ordered;
    else SDL_FreeSurface(ordered);
}

TextCache::Line TextCache::render(const std::string& text, int pixelSize) {
    ++renders_;
    Line out;
    TTF_Font* font = fonts_->font(pixelSize);
    if (!font || text.empty()) return out;
    TTF_SizeUTF8(font, text.c_str(), &out.width, &out.height);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        log::once(str("sdl:text-", text), LogLevel::Error, str("text: '", text, "' does not render: ", TTF_GetError()));
        return out;
    }
    out.width = s->w;
    out.height = s->h;
    out.coverage = coverageOf(s);
    keep(s, out.texture, out.pixels);
    return out;
}

// The copies are combined as the renderer would blend them one after the other onto a clear
// layer, so where one copy alone covers a pixel the edge is that copy to the bit.
TextCache::Edge TextCache::prepare(const Line& line, const EdgeCopies& copies) {
    ++edgesPrepared_;
    Edge out;
    if (copies.count == 0 || line.coverage.size() != static_cast<size_t>(line.width) * static_cast<size_t>(line.height))
        return out;
    const auto dx = std::span(copies.dx).first(copies.count), dy = std::span(copies.dy).first(copies.count);
    const int left = *std::ranges::min_element(dx), top = *std::ranges::min_element(dy);
    const int w = line.width + *std::ranges::max_element(dx) - left;
    const int h = line.height + *std::ranges::max_element(dy) - top;
    // Each pixel's copies in blending order, with the alpha each is blended with.
    std::vector<std::array<uint8_t, EdgeCopies::kMax>> under(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<uint8_t> count(under.size(), 0);
    for (size_t k = 0; k < copies.count; ++k)
        for (int y = 0; y < line.height; ++y) {
            const uint8_t* from = line.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(line.width);
            const size_t at = static_cast<size_t>(y + dy[k] - top) * static_cast<size_t>(w) + (dx[k] - left);
            for (int x = 0; x < line.width; ++x) {
                const unsigned s = unsigned{from[x]} * copies.color.a / 255u;
                if (s) under[at + x][count[at + x]++] = static_cast<uint8_t>(s);
            }
        }
    std::vector<uint32_t> pixels(under.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = pixels::modulated(combinedPixel(std::span(under[i]).first(count[i]), copies.color),
                                      {copies.color.r, copies.color.g, copies.color.b, 255});
    // Only the part that covers anything is kept: a clear pixel blends to what lies below.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return out;
    out.left = left + x0;
    out.top = top + y0;
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    std::vector<uint32_t> kept(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y + y0) * static_cast<size_t>(w) + x0, out.width,
                    kept.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width));
    keep(argbSurface(kept, out.width, out.height), out.texture, out.pixels);
    return out;
}

TextCache::Entry* TextCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
}

TextCache::Entry& TextCache::add(Entry e) {
    lru_.push_front(std::move(e));
    index_[lru_.front().key] = lru_.begin();
    bytes_ += lru_.front().bytes;
    trim();
    return lru_.front();
}

const TextCache::Line* TextCache::line(std::string_view text, int pixelSize) {
    if (!fonts_ || !fonts_->available()) return nullptr;
    pixelSize = FontLibrary::pixelSizeOf(static_cast<float>(pixelSize));
    std::string key = std::to_string(pixelSize);
    key += '\n';
    key += text;
    if (Entry* e = find(key)) return &e->line;
    Entry e;
    e.line = render(std::string(text), pixelSize);
    e.bytes = static_cast<size_t>(e.line.width) * static_cast<size_t>(e.line.height) * 4 * (e.line.pixels ? 2 : 1) +
              e.line.coverage.size();
    e.key = std::move(key);
    return &add(std::move(e)).line;
}

const TextCache::Edge* TextCache::edge(std::string_view text, int pixelSize, const EdgeCopies& copies) {
    if (!fonts_ || !fonts_->available() || copies.count > EdgeCopies::kMax) return nullptr;
    pixelSize = FontLibrary::pixelSizeOf(static_cast<float>(pixelSize));
    std::string key = std::to_string(pixelSize);
    key += '\v';
    for (size_t k = 0; k < copies.count; ++k) key += str(copies.dx[k], ',', copies.dy[k], ' ');
    key += str(int{copies.color.r}, ',', int{copies.color.g}, ',', int{copies.color.b}, ',', int{copies.color.a});
    key += '\n';
    key += text;
    if (Entry* e = find(key)) return &e->edge;
    const Line* from = line(text, pixelSize);
    if (!from) return nullptr;
    Entry e;
    e.edge = prepare(*from, copies);
    e.bytes = static_cast<size_t>(e.edge.width) * static_cast<size_t>(e.edge.height) * 4 * (e.edge.pixels ? 2 : 1);
    e.key = std::move(key);
    return &add(std::move(e)).edge;
}

const TextCache::Line* TextCache::tinted(std::string_view text, int pixelSize, Rgba8 tint) {
    if (!fonts_ || !fonts_->available()) return nullptr;
    pixelSize = FontLibrary::pixelSizeOf(static_cast<float>(pixelSize));
    std::string key = str(pixelSize, '\t', int{tint.r}, ',', int{tint.g}, ',', int{tint.b}, ',', int{tint.a}, '\n');
    key += text;
    if (Entry* e = find(key)) return e->line.texture ? &e->line : nullptr;
    Entry* plain = find(str(pixelSize, '\n', text));
    if (!plain) return nullptr;
    Line& line = plain->line;
    const bool held = line.lastTint == tint;
    line.lastTint = tint;
    if (!held || !line.texture || line.coverage.size() != static_cast<size_t>(line.width) * static_cast<size_t>(line.height))
        return nullptr;
    std::vector<uint32_t> pixels(line.coverage.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = pixels::modulated(uint32_t{line.coverage[i]} << 24 | 0xFFFFFFu, tint);
    Entry e;
    e.line.width = line.width;
    e.line.height = line.height;
    keep(argbSurface(pixels, line.width, line.height), e.line.texture, e.line.pixels, true);
    e.bytes = pixels.size() * 4 * (e.line.pixels ? 2 : 1);
    e.key = std::move(key);
    const Line& added = add(std::move(e)).line;
    return added.texture ? &added : nullptr;
}

// The two entries used last stay, even when they alone are over the budget: an edge and the line
// drawn over it are asked for one after the other and blitted together.
void TextCache::trim() {
    while (lru_.size() > 2 && (lru_.size() > maxLines_ || bytes_ > maxBytes_)) {
        Entry& last = lru_.back();
        release(last);
        bytes_ -= last.bytes;
        index_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace eng
