/*
 * Turns KEY=VALUE text into typed writes to the settings store, and the store's contents into
 * JSON. An assignment is split, its key matched to a type and its value parsed as that type before
 * the write, so a refusal on the way leaves the store as it was. The listing walks the store
 * itself rather than the key table, so a stored key the table lacks appears too, unless it is a
 * deployment key.
 */
#include "game/state/KeyTable.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/settings/Prefs.h"
#include "game/state/G_V_C.h"

namespace game {

namespace {

// Built from the same list as the constants in SettingsKeys.h, so a key's name and type here match
// those the game reads it with.
constexpr KeyInfo kKeys[] = {
#define SETTINGS_KEY(type, key) {keys::key.name, KeyType::type},
#include "game/state/SettingsKeys.def"
};

constexpr std::string_view kLockerPrefix = "locker";

// "locker" and a ship id in plain decimal (no sign, no leading zero) that has a key.
bool isLockerKey(std::string_view name) {
    if (!name.starts_with(kLockerPrefix)) return false;
    const std::string_view digits = name.substr(kLockerPrefix.size());
    int id = -1;
    // An id too large for int sets ec, and a tail as in "locker7x" leaves end short of the text's
    // end; both are refused.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return false;
    // "locker07" would parse as 7, yet in the store it is a different name from "locker7".
    if (digits.size() > 1 && digits.front() == '0') return false;
    return id >= 0 && id < G_V_C::kShipCount && id != 19;
}

template <class T>
bool parseAll(std::string_view s, T& out) {
    // from_chars stops at the first character it cannot use, so without the end test "12abc" would
    // pass as 12.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

std::span<const KeyInfo> keyTable() { return kKeys; }

bool isDeploymentKey(std::string_view name) { return name.starts_with(kDeploymentPrefix); }

std::optional<KeyType> keyType(std::string_view name) {
    if (isLockerKey(name)) return KeyType::Int;
    for (const KeyInfo& k : kKeys)
        if (k.name == name) return k.type;
    return std::nullopt;
}

bool applySettingAssignment(std::string_view assignment, std::string& error) {
    // The first '=' splits, so a text value may hold more of them. An empty value gets past this
    // point and is refused only for the number types.
    const size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        error = eng::str("'", assignment, "' is not KEY=VALUE");
        return false;
    }
    const std::string_view key = assignment.substr(0, eq), value = assignment.substr(eq + 1);
    if (isDeploymentKey(key)) {
        error = eng::str("'", key, "' is a deployment key, which the command line does not set");
        return false;
    }
    const std::optional<KeyType> type = keyType(key);
    if (!type) {
        error = eng::str("'", key, "' is not a settings key of the game");
        return false;
    }
    bool stored = false;
    switch (*type) {
        case KeyType::Int: {
            int32_t v = 0;
            if (!parseAll(value, v)) {
                error = eng::str("'", key, "' takes a whole number within 32 bits, not '", value, "'");
                return false;
            }
            stored = eng::Prefs::setInt(key, v);
            break;
        }
        case KeyType::Float: {
            float v = 0.0f;
            // from_chars also reads "inf" and "nan"; the isfinite test turns them away.
            if (!parseAll(value, v) || !std::isfinite(v)) {
                error = eng::str("'", key, "' takes a finite number, not '", value, "'");
                return false;
            }
            stored = eng::Prefs::setFloat(key, v);
            break;
        }
        case KeyType::String: stored = eng::Prefs::setString(key, value); break;
    }
    if (!stored) error = eng::str("'", key, "' could not be stored");
    return stored;
}

eng::json::Value storedSettings() {
    eng::json::Value out = eng::json::Value::object();
    const eng::SettingsStore* store = eng::Prefs::store();
    if (!store) return out;
    for (const auto& [key, value] : store->values()) {
        if (isDeploymentKey(key)) continue;
        if (const auto* i = std::get_if<int32_t>(&value)) out[key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) out[key] = eng::json::number(*f);
        else out[key] = std::get<std::string>(value);
    }
    return out;
}

std::string storedSettingsJson() { return eng::json::write(storedSettings()); }

}  // namespace game
