#pragma once
// Every key the game keeps in the settings store, with the type of its value.
//
// A key's type is fixed: an IntKey is only ever read and written as an int, and so on, so a key can
// not be written as one type and read back as another by mistake. Reading a key that was never
// written gives the default the reader passes (0, 0.0 or the empty text when it passes none). A
// write returns false when the store could not keep the value.
//
// Most keys mirror a field of the global state; the owner of each key copies between the two at
// the moments it chooses. Nothing loads or saves the keys as a group. The keys, each with what it
// holds, are listed once in SettingsKeys.def.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

template <class T>
struct SettingKey {
    std::string_view name;

    T read(const T& def = T{}) const;
    bool write(const T& value) const;
};

using IntKey = SettingKey<int32_t>;
using FloatKey = SettingKey<float>;
using StringKey = SettingKey<std::string>;

extern template struct SettingKey<int32_t>;
extern template struct SettingKey<float>;
extern template struct SettingKey<std::string>;

namespace keys {

// keys::gas, keys::weizhi... one constant a row of the key list.
#define SETTINGS_KEY(type, name) inline constexpr type##Key name{#name};
#include "game/state/SettingsKeys.def"

}  // namespace keys

// "locker" followed by the ship id in decimal: 1 = that ship is owned. Ship 19 has no key, nor has
// an id outside 0..21: for those the name is empty and the reason is logged.
std::string lockerKeyName(int shipId);
// Reading a ship without a key gives def; writing one stores nothing and returns false.
int32_t readLocker(int shipId, int32_t def = 0);
bool writeLocker(int shipId, int32_t value);

}  // namespace game
