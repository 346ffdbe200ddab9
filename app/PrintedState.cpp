/*
 * Builds the printed JSON by starting from the game's state values and adding the sections asked
 * for, each under its own key, before writing the whole as one string.
 */
#include "app/PrintedState.h"

#include "app/Runner.h"
#include "app/UiPaths.h"
#include "engine/ads/AdsReport.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "game/state/KeyTable.h"

namespace app {

eng::json::Value platformSection(eng::Engine& engine) {
    // Made before the module is looked up, so without a Platform "urls" is still there as an empty
    // array.
    eng::json::Value urls = eng::json::Value::array();
    if (const eng::Platform* p = engine.module<eng::Platform>())
        for (const std::string& url : p->openedUrls()) urls.push_back(url);
    eng::json::Value out = eng::json::Value::object();
    out["urls"] = std::move(urls);
    out["quit"] = engine.quitRequested();
    return out;
}

// The video's state and the services' counts; never a key or the ad unit.
eng::json::Value adsSection(eng::Engine& engine) { return eng::ads::adsReport(engine); }

std::string printedState(Game& game, const PrintSections& sections) {
    // This is the call's own value: sections added to it do not show up in Game::stateJson.
    eng::json::Value out = game.stateValues();
    eng::Engine& e = game.engine();
    if (sections.settings) out["settings"] = game::storedSettings();
    if (sections.ui) out["ui"] = uiValues(e);
    if (sections.ads) out["ads"] = adsSection(e);
    if (sections.platform) out["platform"] = platformSection(e);
    return eng::json::write(out);
}

}  // namespace app
