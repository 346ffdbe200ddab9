#pragma once
// Static calls on the settings store that the app installs.
//
//     eng::Prefs::setInt("coins", coins);
//     float volume = eng::Prefs::getFloat("volume", 1.0f);
//
// With no store installed, reads give the default and writes fail (logged once).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/SettingsStore.h"

namespace eng {

class Prefs {
public:
    Prefs() = delete;

    // Makes `store` the current one (nullptr: none); returns the one it replaces. The store must
    // outlive its installation; a store that is destroyed uninstalls itself.
    static SettingsStore* install(SettingsStore* store);
    static SettingsStore* store();

    static int32_t getInt(std::string_view key, int32_t def = 0);
    static float getFloat(std::string_view key, float def = 0.0f);
    static std::string getString(std::string_view key, std::string_view def = {});

    // True when the value is stored; see SettingsStore.
    static bool setInt(std::string_view key, int32_t value);
    static bool setFloat(std::string_view key, float value);
    static bool setString(std::string_view key, std::string_view value);

    // A SettingsStore::Batch on the current store, so that two keys that belong together are
    // stored together or not at all:
    //
    //     eng::Prefs::Batch sale;
    //     eng::Prefs::setInt("coins", coins - price);
    //     eng::Prefs::setInt("unlocked.7", 1);
    //     if (!sale.commit()) ...
    //
    // The store must not be replaced while the batch lives.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // False when nothing was stored (also with no store installed).
        bool commit();

    private:
        std::optional<SettingsStore::Batch> batch_;
    };
};

}  // namespace eng
