/*
 * Locates the font file, opens it through SDL_ttf and caches fonts, advances and line heights by
 * pixel size. The constructor opens a probe font that stands for availability: without it font()
 * returns null, and the measuring calls, which go through font(), give 0. Failed results are
 * cached like good ones, so they are not tried again.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Where Debian's package puts the font, for a machine whose fontconfig cannot tell.
constexpr const char* kKnownPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

// Lists the installed faces of the family and takes the first that has a file path. An empty list
// gives nullopt, which sends find() on to the known paths.
std::optional<FontLibrary::Location> askFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::string family(FontLibrary::kFamily);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The argument list is variadic and ends at a null pointer, hence the cast to a pointer type.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(config, pattern, objects);
    std::optional<FontLibrary::Location> found;
    for (int i = 0; set && i < set->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
        // The result is not checked: without an index in the pattern, index stays 0, the first
        // face.
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The path is copied into the Location here because file points into the font set, which
        // is destroyed below.
        found = FontLibrary::Location{reinterpret_cast<const char*>(file), index};
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::optional<FontLibrary::Location> FontLibrary::find() {
    if (auto l = askFontconfig()) return l;
    std::error_code ec;
    // The error_code overload makes an unreadable path count as not found instead of throwing.
    for (const char* p : kKnownPaths)
        if (std::filesystem::is_regular_file(p, ec)) return Location{p, 0};
    return std::nullopt;
}

FontLibrary::FontLibrary() : FontLibrary(find()) {}

FontLibrary::FontLibrary(std::optional<Location> location) {
    if (!location) {
        problem_ = str("the font \"", kFamily, "\" is not installed");
    } else if (TTF_Init() != 0) {
        problem_ = str("the font engine did not start: ", TTF_GetError());
    } else {
        // Set before open(), so the destructor calls TTF_Quit() even when the font file does not
        // open.
        ttfStarted_ = true;
        open(*location);
    }
    if (!available())
        log::warn(str("text: ", problem_, "; install the package ", kPackage, ". The game runs with its texts undrawn."));
}

void FontLibrary::open(const Location& location) {
    location_ = location;
    probe_ = TTF_OpenFontIndex(location.path.c_str(), 32, location.faceIndex);
    if (!probe_) problem_ = str("the font file '", location.path, "' does not open: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [size, f] : sizes_)
        if (f) TTF_CloseFont(f);
    // Every font has to be closed before TTF_Quit() shuts the library down.
    if (probe_) TTF_CloseFont(probe_);
    if (ttfStarted_) TTF_Quit();
}

int FontLibrary::pixelSizeOf(float size) { return ui::drawnPixelSize(size); }

TTF_Font* FontLibrary::font(int pixelSize) {
    if (!probe_) return nullptr;
    // Rounds and clamps first, so sizes outside the range share the font of the nearest limit.
    pixelSize = pixelSizeOf(static_cast<float>(pixelSize));
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(location_.path.c_str(), pixelSize, location_.faceIndex);
    if (!f) {
        log::once(str("sdl:font-size-", pixelSize), LogLevel::Error,
                  str("text: the font does not open at ", pixelSize, " px: ", TTF_GetError()));
    } else {
        TTF_SetFontKerning(f, 0);
    }
    // A null is stored as well, which is why the destructor checks each entry.
    sizes_.emplace(pixelSize, f);
    return f;
}

float FontLibrary::advance(char32_t codePoint, int pixelSize) {
    // The size fills the upper 32 bits and the code point the lower, so no two pairs share a key:
    // size 32 with 'A' (65) gives 32 * 2^32 + 65.
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int adv = 0;
    TTF_Font* f = font(pixelSize);
    if (!f || TTF_GlyphMetrics32(f, codePoint, nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = 0;
    return advances_[key] = static_cast<float>(adv);
}

float FontLibrary::lineHeight(int pixelSize) {
    if (auto it = lineHeights_.find(pixelSize); it != lineHeights_.end()) return it->second;
    TTF_Font* f = font(pixelSize);
    return lineHeights_[pixelSize] = f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.0f;
}

bool FontLibrary::hasGlyph(char32_t codePoint) const {
    // Asks the probe font, since which glyphs a face has does not depend on the size.
    return probe_ && TTF_GlyphIsProvided32(probe_, codePoint) != 0;
}

}  // namespace eng
