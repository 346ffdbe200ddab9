#pragma once
// The game's one font, opened at every pixel size that is asked for. One face covers all five
// languages (Latin, simplified and traditional Chinese, kana and Hangul), so texts never need a
// fallback font. Kerning is off: the layout adds up glyph advances one by one, and the drawn runs
// must be as wide as the layout measured them.
//
// When the font is missing the library says so once, naming the package to install, and every
// call gives nothing: the game runs with its texts undrawn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/TextMeasurer.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary {
public:
    static constexpr std::string_view kFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view kPackage = "fonts-wqy-microhei";
    static constexpr int kMinSize = ui::kMinPixelSize;
    static constexpr int kMaxSize = ui::kMaxPixelSize;

    struct Location {
        std::string path;
        long faceIndex = 0;  // the face inside a font collection (.ttc)
    };

    // Where the font is: fontconfig's face of kFamily, else the place Debian installs it.
    static std::optional<Location> find();

    // The font that find() locates.
    FontLibrary();
    // The font at a given place (none: the font is missing).
    explicit FontLibrary(std::optional<Location> location);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool available() const { return probe_ != nullptr; }
    // Why the font is not available ("" when it is).
    const std::string& problem() const { return problem_; }

    // A size in pixels as the font is opened at: rounded, and kept within kMinSize..kMaxSize.
    static int pixelSizeOf(float size);

    // The font at a pixel size, or null when unavailable.
    TTF_Font* font(int pixelSize);
    // Horizontal advance of a code point and the distance between baselines, in pixels at that
    // size (0 when unavailable).
    float advance(char32_t codePoint, int pixelSize);
    float lineHeight(int pixelSize);
    // Whether the face has a glyph of its own for the code point (not the missing-glyph box).
    bool hasGlyph(char32_t codePoint) const;

private:
    void open(const Location& location);

    Location location_;
    std::string problem_;
    bool ttfStarted_ = false;
    TTF_Font* probe_ = nullptr;
    std::unordered_map<int, TTF_Font*> sizes_;
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<int, float> lineHeights_;
};

}  // namespace eng
