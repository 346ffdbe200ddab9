/*
 * Builds the ad key set from fixed placeholders, then lets stored settings replace each field on
 * its own.
 */
#include "game/ads/AdDeployment.h"

#include "engine/settings/Prefs.h"

namespace game {

namespace {
constexpr const char* kPlaceholderAdUnit = "0000000000000000";
constexpr const char* kPlaceholderSdkKey =
    "local-placeholder-sdk-key-000000000000000000000000000000000000000000000000000000000000";
constexpr const char* kPlaceholderAttributionKey = "LOCALPLACEHOLDERATTRIBUTIONKEY00";
}  // namespace

AdKeys placeholderAdKeys() { return {kPlaceholderAdUnit, kPlaceholderSdkKey, kPlaceholderAttributionKey}; }

AdKeys deployedAdKeys() {
    AdKeys k = placeholderAdKeys();
    // Each field's current value is its fallback, so k must hold the placeholders before these
    // reads; storing one key leaves the other two on theirs.
    k.adUnitId = eng::Prefs::getString(kAdUnitSetting, k.adUnitId);
    k.sdkKey = eng::Prefs::getString(kAdSdkKeySetting, k.sdkKey);
    k.attributionKey = eng::Prefs::getString(kAttributionKeySetting, k.attributionKey);
    return k;
}

}  // namespace game
