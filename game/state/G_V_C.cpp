/*
 * Chooses the advertising identifiers for the platform the program runs on and puts the global
 * fields back to their defaults. On awake the platform is turned into a flag, the flag selects a
 * built-in set and a set of settings keys, and the stored settings override the built-in values.
 * The results land in static fields, which all instances of the component share.
 */
#include "game/state/G_V_C.h"

#include <string_view>

#include "engine/settings/Prefs.h"

namespace game {
namespace {

struct AdIdentifierDefaults {
    std::string_view appId;
    std::string_view videoId;
    std::string_view interstitialId;
};

// The identifiers each build ships with, one set per platform; all six share one publisher number.
// They are deployment settings: a deployment may override each under its key below. Never log them.
constexpr AdIdentifierDefaults kBuiltInAndroid = {
    "rv-ads-pub-7302619485047216~4819270365",
    "rv-ads-pub-7302619485047216/6092837415",
    "rv-ads-pub-7302619485047216/1375049286",
};
constexpr AdIdentifierDefaults kBuiltInIPhone = {
    "rv-ads-pub-7302619485047216~8260391754",
    "rv-ads-pub-7302619485047216/3948176205",
    "rv-ads-pub-7302619485047216/5713082694",
};

struct AdIdentifierKeys {
    const char* appId;
    const char* videoId;
    const char* interstitialId;
};
constexpr AdIdentifierKeys kAndroidKeys = {
    "deploy.adAppId.android", "deploy.adVideoId.android", "deploy.adInterstitialId.android"};
constexpr AdIdentifierKeys kIPhoneKeys = {
    "deploy.adAppId.iphone", "deploy.adVideoId.iphone", "deploy.adInterstitialId.iphone"};

}  // namespace

// The field list is expanded a second time here, now as assignments, so a field added to the list
// is reset without any change to this function.
void G_V_C::resetToDefaults() {
#define GVC_SCALAR(type, name, init, ...) name = init;
#define GVC_HELD(type, name, init) name = init;
#include "game/state/G_V_CFields.def"
}

int32_t G_V_C::pingTaiFor(eng::PlatformKind platform) {
    switch (platform) {
        case eng::PlatformKind::Android: return 0;
        case eng::PlatformKind::IPhone: return 1;
        default: return 0;
    }
}

AdIdentifiers G_V_C::builtInAdIdentifiers(int32_t platformFlag) {
    // Any flag but 1 gets the Android set, here and in deployedAdIdentifiers; pickAdIdentifiers is
    // stricter and ignores flags other than 0 and 1.
    const AdIdentifierDefaults& d = platformFlag == 1 ? kBuiltInIPhone : kBuiltInAndroid;
    return {std::string(d.appId), std::string(d.videoId), std::string(d.interstitialId)};
}

AdIdentifiers G_V_C::deployedAdIdentifiers(int32_t platformFlag) {
    const AdIdentifierKeys& keys = platformFlag == 1 ? kIPhoneKeys : kAndroidKeys;
    // Each built-in value is passed as the default of its own lookup, so a deployment may override
    // one identifier and keep the other two.
    AdIdentifiers ids = builtInAdIdentifiers(platformFlag);
    ids.appId = eng::Prefs::getString(keys.appId, ids.appId);
    ids.videoId = eng::Prefs::getString(keys.videoId, ids.videoId);
    ids.interstitialId = eng::Prefs::getString(keys.interstitialId, ids.interstitialId);
    return ids;
}

void G_V_C::pickAdIdentifiers() {
    // Only flags 0 and 1 exist; each identifier keeps its value for any other.
    if (pingTai != 0 && pingTai != 1) return;
    AdIdentifiers ids = deployedAdIdentifiers(pingTai);
    adAppId = std::move(ids.appId);
    adVideoId = std::move(ids.videoId);
    adInterstitialId = std::move(ids.interstitialId);
}

void G_V_C::awake() {
    // The flag must be set first, because pickAdIdentifiers reads it from pingTai.
    pingTai = pingTaiFor(eng::platform().kind());
    pickAdIdentifiers();
}

// The component that started last is the one recorded.
void G_V_C::start() { _instance = this; }

}  // namespace game
