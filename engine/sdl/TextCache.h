#pragma once
// Rendered lines of text on one SDL renderer, kept by text and pixel size, least recently used
// first out. Lines are rendered in white and tinted when drawn, so a label that fades or changes
// colour costs nothing; only a new string (a counter that counts up) renders again.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (blank, or it did not render)
        int width = 0;
        int height = 0;
    };

    static constexpr size_t kDefaultMaxBytes = size_t{48} << 20;
    static constexpr size_t kDefaultMaxLines = 2048;

    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, size_t maxBytes = kDefaultMaxBytes,
              size_t maxLines = kDefaultMaxLines);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // One line (no line breaks) at a pixel size; null when the font is missing.
    const Line* line(std::string_view text, int pixelSize);
    size_t size() const { return lru_.size(); }
    size_t bytes() const { return bytes_; }
    // Lines rendered so far (not found in the cache).
    size_t renders() const { return renders_; }

private:
    struct Entry {
        std::string key;
        Line line;
        size_t bytes = 0;
    };
    Line render(const std::string& text, int pixelSize);
    void trim();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    size_t maxBytes_;
    size_t maxLines_;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t renders_ = 0;
};

}  // namespace eng
