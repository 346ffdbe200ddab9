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

void G_V_C::resetToDefaults() {
    pingTai = 0;
    adAppId.reset();
    adVideoId.reset();
    adInterstitialId.reset();
    adsShowSetting = 0;
    _instance.reset();

    characterId = 0;
    gameObjCharacter.reset();
    CharacterHp = 1.0f;
    equiment1Lv = 1;
    equiment2Lv = 0;
    equiment3Lv = 1;
    skillSpeed = 1.0f;
    skillRate = 2.0f;
    skillTime = 0.0f;
    skillTimeFactor = 0.0f;
    mpTotal = 0.0f;
    mpTotalUp = 0;
    nwsStatus = 0;
    nwsSkillNum = 0;
    nwsI = false;

    gemOneceV = 0;
    boomV = 0;
    combo = 0;
    surScore = 0;
    waveCount = 1;
    reviveNum = 2;
    gameTime = 0;
    isCitie = false;
    isRateUp = false;
    isMoveUp = false;
    isRecoveryEngine = false;
    isDoubleDrop = false;
    isComboReward = false;

    gasV = 0;
    topScore = 0;
    Level = 0;
    lockCharacter.assign(kShipCount, 0);
    lockGemPay.assign(kLockGemPay.begin(), kLockGemPay.end());
    attr_ATT.clear();
    attr_SPE.clear();
    attr_EP.clear();
    numFh = 0;
    numZf = 0;
    numFc = 0;
    choicCharacterPos = 0.0f;
    timeGift = "2019 - 01 - 01 10:10:10";
    mainGift = true;

    isShoot = false;
    isBoom = false;
    isSound = true;
    caozuoLingmingdu = 1.0f;
    languageNum = 0;
    bgId = 0;

    data_games = 0;
    data_singlegem = 0;
    data_totalgem = 0;
    data_wavetop = 0;
    data_wavetotal = 0;
    data_kills = 0;
    data_killstotal = 0;
    data_deathtotal = 0;
    data_timemax = 0;
    data_timetotal = 0;

    DropG = 1;
    DropI = 1.0f;
    scoreLv = 5;
    enemyLevel = 10;

    hongbao = 1;
    hongbao2019.clear();
}

int32_t G_V_C::pingTaiFor(eng::PlatformKind platform) {
    switch (platform) {
        case eng::PlatformKind::Android: return 0;
        case eng::PlatformKind::IPhone: return 1;
        default: return 0;
    }
}

AdIdentifiers G_V_C::builtInAdIdentifiers(int32_t platformFlag) {
    const AdIdentifierDefaults& d = platformFlag == 1 ? kBuiltInIPhone : kBuiltInAndroid;
    return {std::string(d.appId), std::string(d.videoId), std::string(d.interstitialId)};
}

AdIdentifiers G_V_C::deployedAdIdentifiers(int32_t platformFlag) {
    const AdIdentifierKeys& keys = platformFlag == 1 ? kIPhoneKeys : kAndroidKeys;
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
    pingTai = pingTaiFor(eng::platform().kind());
    pickAdIdentifiers();
}

void G_V_C::start() { _instance = this; }

}  // namespace game
