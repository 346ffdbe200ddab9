#pragma once
// The global state: everything that crosses components and scenes lives here as a static field.
//
// Every component reads and writes these fields directly, on the main thread, with no accessors and
// no change notices. The values live as long as the process: the defaults below are applied once,
// when the program starts, and no scene load resets them; each run's values are reset by whoever
// starts the run (the hangar's start button, the battle director, restarts and revives).
//
// Conventions for values that may be absent:
// - an ad identifier that has not been picked yet is std::nullopt;
// - an array that has not been made yet (the hangar's attribute bars, hongbao2019) is empty;
// - the ship reference is a weak handle: readers test that it is alive before use.
//
// The class is also a component: placed on a scene object it sets the platform flag and picks the
// ad identifiers when it is created, and records itself in _instance when it starts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Platform.h"

namespace game {

// One platform's three ad identifiers.
struct AdIdentifiers {
    std::string appId;
    std::string videoId;
    std::string interstitialId;
};

class G_V_C : public eng::ComponentOf<G_V_C> {
public:
    static constexpr int kShipCount = 22;
    // The unlock price of each ship in gems, by ship id. Ship 12 costs 99999, and ship 19 has a
    // price but no ship.
    static constexpr std::array<int32_t, kShipCount> kLockGemPay = {
        0,     500,   2000,   3000,   5000,   10000, 16000, 20000,  28000,  40000,  60000,
        80000, 99999, 120000, 150000, 0,      0,     0,     220000, 350000, 0,      880000};

    // ---- platform and start-up
    static inline int32_t pingTai = 0;  // 1 on the iPhone player, 0 on Android and everywhere else
    static inline std::optional<std::string> adAppId;
    static inline std::optional<std::string> adVideoId;
    static inline std::optional<std::string> adInterstitialId;
    static inline int32_t adsShowSetting = 0;
    static inline eng::Ref<G_V_C> _instance;

    // ---- ship and loadout
    static inline int32_t characterId = 0;  // 0..21, there is no ship 19
    static inline eng::ObjRef gameObjCharacter;
    static inline float CharacterHp = 1.0f;  // 1, or 2 with the shield; compared exactly
    static inline int32_t equiment1Lv = 1;   // power level 1..5
    static inline int32_t equiment2Lv = 0;   // special weapon, 0 none, 1..13
    static inline int32_t equiment3Lv = 1;   // special-weapon speed level 1..9
    static inline float skillSpeed = 1.0f;
    static inline float skillRate = 2.0f;  // seconds between special-weapon casts
    static inline float skillTime = 0.0f;  // MP
    static inline float skillTimeFactor = 0.0f;
    static inline float mpTotal = 0.0f;
    static inline int32_t mpTotalUp = 0;
    static inline int32_t nwsStatus = 0;  // ship 21's form, 1 or 2
    static inline int32_t nwsSkillNum = 0;
    static inline bool nwsI = false;

    // ---- battle counters and supply-store boosts
    static inline int32_t gemOneceV = 0;
    static inline int32_t boomV = 0;
    static inline int32_t combo = 0;
    static inline int32_t surScore = 0;
    static inline int32_t waveCount = 1;
    static inline int32_t reviveNum = 2;  // 2 until the first battle starts, which sets 3
    static inline int32_t gameTime = 0;
    static inline bool isCitie = false;
    static inline bool isRateUp = false;
    static inline bool isMoveUp = false;
    static inline bool isRecoveryEngine = false;
    static inline bool isDoubleDrop = false;
    static inline bool isComboReward = false;

    // ---- gem bank and hangar
    static inline int32_t gasV = 0;
    static inline int32_t topScore = 0;
    static inline int32_t Level = 0;  // difficulty 0..3
    static inline std::vector<int32_t> lockCharacter = std::vector<int32_t>(kShipCount, 0);
    static inline std::vector<int32_t> lockGemPay{kLockGemPay.begin(), kLockGemPay.end()};
    static inline std::vector<float> attr_ATT;
    static inline std::vector<float> attr_SPE;
    static inline std::vector<float> attr_EP;
    static inline int32_t numFh = 0;
    static inline int32_t numZf = 0;
    static inline int32_t numFc = 0;
    static inline float choicCharacterPos = 0.0f;
    // The blanks around the hyphens are in the default only; the hangar stores the key without them.
    static inline std::string timeGift = "2019 - 01 - 01 10:10:10";
    static inline bool mainGift = true;

    // ---- switches
    static inline bool isShoot = false;
    static inline bool isBoom = false;
    static inline bool isSound = true;
    static inline float caozuoLingmingdu = 1.0f;  // 1, 1.5, 2 drag factor; 3 stick; compared exactly
    static inline int32_t languageNum = 0;
    static inline int32_t bgId = 0;

    // ---- statistics copies
    static inline int32_t data_games = 0;
    static inline int32_t data_singlegem = 0;
    static inline int32_t data_totalgem = 0;
    static inline int32_t data_wavetop = 0;
    static inline int32_t data_wavetotal = 0;
    static inline int32_t data_kills = 0;
    static inline int32_t data_killstotal = 0;
    static inline int32_t data_deathtotal = 0;
    static inline int32_t data_timemax = 0;
    static inline int32_t data_timetotal = 0;

    // ---- tuning
    static inline int32_t DropG = 1;
    static inline float DropI = 1.0f;
    static inline int32_t scoreLv = 5;
    static inline int32_t enemyLevel = 10;  // 10 until the first wave sets it

    // ---- unused by the game, kept with their defaults
    static inline int32_t hongbao = 1;
    static inline std::vector<int32_t> hongbao2019;

    // Puts every field back to the value it had when the process started (tests, and a fresh run
    // of the headless runner). The live ship and _instance are cleared.
    static void resetToDefaults();

    // ---- platform flag and ad identifiers
    // 1 for the iPhone player, 0 for Android and for any other platform.
    static int32_t pingTaiFor(eng::PlatformKind platform);
    // The identifiers the build ships with for a platform flag (1 iPhone, anything else Android).
    static AdIdentifiers builtInAdIdentifiers(int32_t platformFlag);
    // The identifiers in force: the deployment settings, falling back to the built-in ones.
    static AdIdentifiers deployedAdIdentifiers(int32_t platformFlag);
    // Fills adAppId, adVideoId and adInterstitialId for the current pingTai.
    static void pickAdIdentifiers();

    void awake() override;
    void start() override;
};

}  // namespace game
