/*
 * Builds one flat JSON object from the two ad services by looking them up without adding them. A
 * service the engine lacks is reported with default values, so the object has the same fields
 * either way.
 */
#include "engine/ads/AdsReport.h"

#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::ads {

std::string adsReportJson(const Engine& engine) {
    const RewardedVideoService* video = engine.module<RewardedVideoService>();
    const AttributionRegistry* attribution = engine.module<AttributionRegistry>();
    VideoCounts c = video ? video->counts() : VideoCounts{};
    VideoState state = video ? video->firstUnitState() : VideoState::NotLoaded;
    // Each field brings its own leading comma, so "state" has to be written first. The name goes
    // in unescaped and must be plain text.
    auto field = [](const char* name, int v) { return str(",\"", name, "\":", v); };
    std::string out = str("{\"state\":\"", stateName(state), "\"");
    out += field("loadRequests", c.loadRequests);
    out += field("loadsSucceeded", c.loadsSucceeded);
    out += field("loadsFailed", c.loadsFailed);
    out += field("shows", c.shows);
    out += field("misuses", c.misuses);
    out += field("rewards", c.rewards);
    out += field("hidden", c.hidden);
    out += field("initialisations", c.initialisations);
    out += field("attributionConnects", attribution ? attribution->connects() : 0);
    out += field("attributionInstances", attribution ? attribution->instances() : 0);
    // Closes the object, so any new field has to be added above.
    out += str(",\"storeType\":\"", storeTypeName(attribution ? attribution->storeType() : StoreType::Unset), "\"}");
    return out;
}

}  // namespace eng::ads
