/*
 * Gathers the rewarded-video service's counts and first unit state, plus the attribution
 * registry's totals, into one flat JSON object, and writes it out as text.
 */
#include "engine/ads/AdsReport.h"

#include "engine/ads/Attribution.h"
#include "engine/ads/RewardedVideoService.h"
#include "engine/core/Engine.h"

namespace eng::ads {

json::Value adsReport(const Engine& engine) {
    const RewardedVideoService* video = engine.module<RewardedVideoService>();
    const AttributionRegistry* attribution = engine.module<AttributionRegistry>();
    // Either module may be absent: zero counts and NotLoaded then stand in, so the report keeps
    // the same keys.
    VideoCounts c = video ? video->counts() : VideoCounts{};
    VideoState state = video ? video->firstUnitState() : VideoState::NotLoaded;
    json::Value out = json::Value::object();
    out["state"] = std::string(stateName(state));
    out["loadRequests"] = c.loadRequests;
    out["loadsSucceeded"] = c.loadsSucceeded;
    out["loadsFailed"] = c.loadsFailed;
    out["shows"] = c.shows;
    out["misuses"] = c.misuses;
    out["rewards"] = c.rewards;
    out["hidden"] = c.hidden;
    out["initialisations"] = c.initialisations;
    // Connects are summed over every instance, while storeType below comes from the first instance
    // alone.
    out["attributionConnects"] = attribution ? attribution->connects() : 0;
    out["attributionInstances"] = attribution ? attribution->instances() : 0;
    out["storeType"] = std::string(storeTypeName(attribution ? attribution->storeType() : StoreType::Unset));
    return out;
}

std::string adsReportJson(const Engine& engine) { return json::write(adsReport(engine)); }

}  // namespace eng::ads
