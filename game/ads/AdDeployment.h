#pragma once
// The rewarded-ad keys: the rewarded ad unit, the ad service's SDK key and the attribution
// service's API key. They are deployment settings, the same for every screen: a deployment stores
// its own under the keys below, and a build without them runs on the placeholders (which the
// local ad services accept like any other key). Never log or print them.
#include <string>

namespace game {

struct AdKeys {
    std::string adUnitId;        // 16 lower-case hexadecimal digits
    std::string sdkKey;          // 86 letters, digits and hyphens
    std::string attributionKey;  // 32 upper-case letters and digits
};

inline constexpr const char* kAdUnitSetting = "deploy.rewardedAdUnit";
inline constexpr const char* kAdSdkKeySetting = "deploy.adSdkKey";
inline constexpr const char* kAttributionKeySetting = "deploy.attributionKey";

// The placeholders a build ships with.
AdKeys placeholderAdKeys();
// The keys in force: the deployment's, each falling back to its placeholder.
AdKeys deployedAdKeys();

}  // namespace game
