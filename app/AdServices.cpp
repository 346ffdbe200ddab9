#include "app/AdServices.h"

#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoOverlay.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"
#include "game/screens/WindowTexts.h"
#include "game/state/G_V_C.h"

namespace app {

namespace {

constexpr double kWindowVideoLength = 5.0;

// In the language that the title picked, asked for each time the layer is drawn.
eng::ads::RewardedVideoOverlay::Texts overlayTexts() {
    namespace t = game::window_texts;
    const int lang = game::G_V_C::languageNum;
    return {.title = std::string(t::pick(t::kVideoTitle, lang)),
            .skip = std::string(t::pick(t::kVideoSkip, lang)),
            .close = std::string(t::pick(t::kVideoClose, lang))};
}

}  // namespace

bool installAdServices(eng::Engine& engine, const std::string& script, bool headless, std::string& error) {
    eng::ads::ParsedAdScript parsed = eng::ads::parseAdScript(script);
    if (!parsed.script) {
        error = "--ads: " + parsed.error;
        return false;
    }
    if (!headless && !parsed.videoLengthGiven) parsed.script->videoLength = kWindowVideoLength;
    auto* video = engine.module<eng::ads::RewardedVideoService>();
    if (!video) video = engine.addModule<eng::ads::RewardedVideoService>();
    video->setScript(std::move(*parsed.script));
    if (!engine.module<eng::ads::AttributionRegistry>()) engine.addModule<eng::ads::AttributionRegistry>();
    // The window shows each video on a layer of its own; headless runs never have one.
    if (!headless && !engine.module<eng::ads::RewardedVideoOverlay>())
        engine.addModule<eng::ads::RewardedVideoOverlay>()->setTexts(overlayTexts);
    return true;
}

}  // namespace app
