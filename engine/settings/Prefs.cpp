/*
 * Forwards each static settings call to one shared store pointer, looked up anew on every call, so
 * the store installed last serves all callers.
 */
#include "engine/settings/Prefs.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

// Borrowed, not owned: nothing here deletes it, and it is null until install() sets it.
SettingsStore* gStore = nullptr;

// Returns false so that a failed write can return it directly; all failures share one log key, so
// only the first is named.
bool noStore(std::string_view what) {
    log::once("settings.no-store", LogLevel::Error,
              str("settings: no settings store is installed; ", what, " was not saved"));
    return false;
}

}  // namespace

SettingsStore* Prefs::install(SettingsStore* store) {
    SettingsStore* previous = gStore;
    gStore = store;
    return previous;
}

SettingsStore* Prefs::store() { return gStore; }

int32_t Prefs::getInt(std::string_view key, int32_t def) { return gStore ? gStore->getInt(key, def) : def; }

float Prefs::getFloat(std::string_view key, float def) { return gStore ? gStore->getFloat(key, def) : def; }

std::string Prefs::getString(std::string_view key, std::string_view def) {
    return gStore ? gStore->getString(key, def) : std::string(def);
}

bool Prefs::setInt(std::string_view key, int32_t value) {
    return gStore ? gStore->setInt(key, value) : noStore(str("\"", key, "\""));
}

bool Prefs::setFloat(std::string_view key, float value) {
    return gStore ? gStore->setFloat(key, value) : noStore(str("\"", key, "\""));
}

bool Prefs::setString(std::string_view key, std::string_view value) {
    return gStore ? gStore->setString(key, value) : noStore(str("\"", key, "\""));
}

// Binds to the store current now; with none, the batch stays empty and commit() fails even if a
// store is installed later.
Prefs::Batch::Batch() {
    if (gStore) batch_.emplace(*gStore);
}

bool Prefs::Batch::commit() { return batch_ ? batch_->commit() : noStore("a batch of writes"); }

}  // namespace eng
