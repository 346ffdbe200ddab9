#pragma once
// The global state: everything that crosses components and scenes lives here as a static field.
//
// Every component reads and writes these fields directly, on the main thread, with no accessors and
// no change notices. The values live as long as the process: the defaults (G_V_CFields.def, the one
// list of the fields) are applied once, when the program starts, and no scene load resets them;
// each run's values are reset by whoever starts the run (the hangar's start button, the battle director, restarts and revives).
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

    // Every field, with its default, from the one list that also drives the reset and the runner.
#define GVC_SCALAR(type, name, init, ...) static inline type name = init;
#define GVC_HELD(type, name, init) static inline type name = init;
#include "game/state/G_V_CFields.def"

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
