/*
 * Swaps the UI module's measurer for one backed by the font library, or changes nothing when
 * either is unavailable.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

namespace eng {

bool installTextMeasurer(Engine& engine, const std::shared_ptr<FontLibrary>& fonts) {
    ui::UI* uiModule = ui::UI::of(engine);
    if (!uiModule || !fonts || !fonts->available()) return false;
    uiModule->setMeasurer(std::make_unique<SdlTextMeasurer>(fonts));
    return true;
}

}  // namespace eng
