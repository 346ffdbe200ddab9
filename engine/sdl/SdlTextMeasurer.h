#pragma once
// Text layout with the real font's metrics, for the UI module in the window (and for headless
// screenshots, so that what is drawn is what was laid out). The font library keeps the one font
// it opened for its whole life, and the sizes it opens later measure as they always would, so the
// revision the measurer was made with stands; a measurer for another font library is another
// measurer, with a revision of its own.
#include <memory>

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

namespace eng {

class Engine;

class SdlTextMeasurer : public ui::TextMeasurer {
public:
    explicit SdlTextMeasurer(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float advance(char32_t codePoint, int fontSize) const override { return fonts_->advance(codePoint, fontSize); }
    float lineHeight(int fontSize) const override { return fonts_->lineHeight(fontSize); }

private:
    std::shared_ptr<FontLibrary> fonts_;
};

// Gives the engine's UI module (when it has one) the real font's metrics; false when the font is
// missing, so the UI keeps the measurer it has.
bool installTextMeasurer(Engine& engine, const std::shared_ptr<FontLibrary>& fonts);

}  // namespace eng
