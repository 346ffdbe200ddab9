#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace eng {

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, size_t maxBytes, size_t maxLines)
    : renderer_(renderer), fonts_(std::move(fonts)), maxBytes_(maxBytes), maxLines_(maxLines < 1 ? 1 : maxLines) {}

TextCache::~TextCache() {
    for (Entry& e : lru_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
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
    out.texture = SDL_CreateTextureFromSurface(renderer_, s);
    out.width = s->w;
    out.height = s->h;
    SDL_FreeSurface(s);
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    return out;
}

const TextCache::Line* TextCache::line(std::string_view text, int pixelSize) {
    if (!fonts_ || !fonts_->available()) return nullptr;
    pixelSize = FontLibrary::pixelSizeOf(static_cast<float>(pixelSize));
    std::string key = std::to_string(pixelSize);
    key += '\n';
    key += text;
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->line;
    }
    Entry e;
    e.line = render(std::string(text), pixelSize);
    e.bytes = static_cast<size_t>(e.line.width) * static_cast<size_t>(e.line.height) * 4;
    e.key = std::move(key);
    lru_.push_front(std::move(e));
    index_[lru_.front().key] = lru_.begin();
    bytes_ += lru_.front().bytes;
    trim();
    return &lru_.front().line;
}

// The line just added stays, even when it alone is over the budget.
void TextCache::trim() {
    while (lru_.size() > 1 && (lru_.size() > maxLines_ || bytes_ > maxBytes_)) {
        Entry& last = lru_.back();
        if (last.line.texture) SDL_DestroyTexture(last.line.texture);
        bytes_ -= last.bytes;
        index_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace eng
