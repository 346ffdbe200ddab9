/*
 * Connects typed settings keys to the settings store and builds the names of the per-ship keys.
 * SettingKey's read and write pass through overloads chosen by the value type, and the locker
 * functions make an IntKey on the fly from a ship id.
 */
#include "game/state/SettingsKeys.h"

#include "engine/core/Log.h"
#include "engine/settings/Prefs.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// One overload per value type, so that SettingKey<T> reaches the store's function of its type.
int32_t storeRead(std::string_view key, int32_t def) { return eng::Prefs::getInt(key, def); }
float storeRead(std::string_view key, float def) { return eng::Prefs::getFloat(key, def); }
std::string storeRead(std::string_view key, const std::string& def) { return eng::Prefs::getString(key, def); }
bool storeWrite(std::string_view key, int32_t v) { return eng::Prefs::setInt(key, v); }
bool storeWrite(std::string_view key, float v) { return eng::Prefs::setFloat(key, v); }
bool storeWrite(std::string_view key, const std::string& v) { return eng::Prefs::setString(key, v); }

}  // namespace

template <class T>
T SettingKey<T>::read(const T& def) const {
    return storeRead(name, def);
}

template <class T>
bool SettingKey<T>::write(const T& value) const {
    return storeWrite(name, value);
}

// The header declares these instantiations extern, so other files link against the ones made here.
// A new value type needs its own line here, an extern line in the header and a pair of store
// overloads.
template struct SettingKey<int32_t>;
template struct SettingKey<float>;
template struct SettingKey<std::string>;

namespace {
constexpr int kNoShip = 19;
}  // namespace

std::string lockerKeyName(int shipId) {
    if (shipId < 0 || shipId >= G_V_C::kShipCount) {
        eng::log::skipOnce("lockerKeyName", "", eng::str("ship id ", shipId, " is outside 0..21"));
        return {};
    }
    if (shipId == kNoShip) {
        eng::log::skipOnce("lockerKeyName", "", "there is no ship 19, so it has no key");
        return {};
    }
    return "locker" + std::to_string(shipId);
}

int32_t readLocker(int shipId, int32_t def) {
    // IntKey holds only a view of its name, so this string must live until the read is done.
    const std::string name = lockerKeyName(shipId);
    return name.empty() ? def : IntKey{name}.read(def);
}

bool writeLocker(int shipId, int32_t value) {
    const std::string name = lockerKeyName(shipId);
    // The empty name is tested first, so nothing is ever stored under an empty key.
    return !name.empty() && IntKey{name}.write(value);
}

}  // namespace game
