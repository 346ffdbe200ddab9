#pragma once
// Rendered lines of text on one SDL renderer, kept by text and pixel size, least recently used
// first out. Lines are rendered in white and tinted when drawn, so a label that fades or changes
// colour costs nothing; only a new string (a counter that counts up) renders again.
//
// An outlined line on a renderer that blits on the CPU would otherwise be blitted eight times for
// its edge: the cache also keeps each line's edge prepared, the eight offset copies composited
// once into one texture, to be tinted in the edge's colour like the line itself. The copies land
// on whole pixels (the renderer truncates each position on its own), so an edge is kept per
// arrangement of the copies' whole-pixel offsets, and per colour, since where the copies overlap
// their blends round as no one blend does (TextCache.cpp). Lines and edges share one budget.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class TextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (blank, or it did not render)
        SDL_Surface* pixels = nullptr;   // the texture's pixels, on a software renderer (see below)
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;  // the glyphs' alpha, row by row: what an edge is made of
        Rgba8 lastTint{255, 255, 255, 255};  // asked for at the last tinted(); see there
    };

    // The copies of a line that make its edge: their whole-pixel offsets from the line, the
    // order they are blended in, and the colour they are tinted in.
    struct EdgeCopies {
        static constexpr size_t kMax = 8;
        std::array<int, kMax> dx{}, dy{};
        size_t count = 0;
        Rgba8 color{0, 0, 0, 255};
    };
    // A prepared edge, in the copies' colour already (it is drawn untinted, as a plain blend),
    // placed at (left, top) from the line's own whole-pixel position.
    struct Edge {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        SDL_Surface* pixels = nullptr;
        int left = 0, top = 0;
        int width = 0, height = 0;
    };

    static constexpr size_t kDefaultMaxBytes = size_t{48} << 20;
    static constexpr size_t kDefaultMaxLines = 2048;

    // maxLines counts the prepared edges as well. On a software renderer each texture's pixels are
    // kept beside it, for the painter to blend an unturned line onto the canvas itself.
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, size_t maxBytes = kDefaultMaxBytes,
              size_t maxLines = kDefaultMaxLines);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // One line (no line breaks) at a pixel size; null when the font is missing.
    const Line* line(std::string_view text, int pixelSize);
    // The edge of that line made of those copies; null when the font is missing.
    const Edge* edge(std::string_view text, int pixelSize, const EdgeCopies& copies);
    // The line with `tint` in its pixels, to be drawn untinted, once the line was asked for in
    // the same tint the last time too (a label that keeps its colour); null otherwise (a fading
    // label), and the line is drawn tinted. Baked as the colour modulation would tint it and kept
    // in the canvas's byte order, it is drawn with SDL's fast plain blend, whose rounding may leave
    // a pixel a level or two off the modulated blend's.
    const Line* tinted(std::string_view text, int pixelSize, Rgba8 tint);
    size_t size() const { return lru_.size(); }
    size_t bytes() const { return bytes_; }
    // Lines rendered so far (not found in the cache).
    size_t renders() const { return renders_; }
    // Edges prepared so far (not found in the cache).
    size_t edgesPrepared() const { return edgesPrepared_; }

private:
    struct Entry {
        std::string key;
        Line line;
        Edge edge;  // an edge's entry holds no line, and a line's no edge
        size_t bytes = 0;
    };
    Line render(const std::string& text, int pixelSize);
    Edge prepare(const Line& line, const EdgeCopies& copies);
    Entry* find(const std::string& key);
    Entry& add(Entry e);
    void trim();

    // A texture of the picture and, where kept, its pixels; takes the surface.
    void keep(SDL_Surface* picture, SDL_Texture*& texture, SDL_Surface*& pixels, bool canvasOrder = false);
    void release(Entry& e);

    SDL_Renderer* renderer_;
    bool keepPixels_ = false;
    std::shared_ptr<FontLibrary> fonts_;
    size_t maxBytes_;
    size_t maxLines_;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t renders_ = 0;
    size_t edgesPrepared_ = 0;
};

}  // namespace eng
