#include "game/screens/StoredOptions.h"

#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/SettingsKeys.h"

namespace game {

std::optional<float> storedControlMode() {
    float v = keys::caozuolingmingdu.read(0.0f);
    if (v == 0.0f) return std::nullopt;
    if (!isControlMode(v)) {
        eng::log::fallbackOnce("storedControlMode", "", eng::str("stored control mode ", v, " is not 1, 1.5, 2 or 3"),
                               "no stored mode");
        return std::nullopt;
    }
    return v;
}

bool storedSoundOn() { return keys::sounds.read(0) == 0; }

void loadStoredOptions() {
    if (std::optional<float> mode = storedControlMode()) G_V_C::caozuoLingmingdu = *mode;
    G_V_C::isSound = storedSoundOn();
}

}  // namespace game
