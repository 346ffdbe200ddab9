#include "engine/settings/SettingsStore.h"

#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Local time to the second. Two calls within one second give the same text, which is why
// moveAside() can add a number.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the whole file name and leaves the extension alone: settings.db with "-wal" gives
// settings.db-wal, the name SQLite uses for its side file.
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

// Renames the file (and SQLite's side files, which belong to it) out of the way, keeping every
// byte. Returns the new name, or an empty path with the reason in `error`.
fs::path moveAside(const fs::path& file, std::string& error) {
    const std::string base = ".damaged-" + timestamp();
    fs::path target = withSuffix(file, base);
    std::error_code ec;
    // Takes the first free name: the plain stamp, then the stamp with -2, -3 and so on. A POSIX
    // rename would silently replace a file already there.
    for (int n = 2; fs::exists(target, ec); ++n) target = withSuffix(file, str(base, "-", n));
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // A write-ahead log left next to a fresh file would be replayed into it.
    for (std::string_view side : {"-wal", "-shm", "-journal"}) {
        // The side file gets the target's full name plus its own suffix, so SQLite still pairs the
        // two when the moved file is opened. A failure only logs, as the main file has already
        // moved.
        const fs::path from = withSuffix(file, side);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, withSuffix(target, side), ec);
        if (ec) log::warn(str("settings: could not move ", from.string(), " aside (", ec.message(), ")"));
    }
    return target;
}

// The keys of one logical write, quoted, for a log line (never their values: some settings are ad
// identifiers).
std::string keyList(const SettingEntries& write) {
    std::string out;
    for (const auto& [key, value] : write) out += (out.empty() ? "\"" : ", \"") + key + "\"";
    return out;
}

// A logical write as a log line names it: its key, or the size of its batch.
std::string described(const SettingEntries& write) {
    return write.size() == 1 ? keyList(write) : str("a batch of ", write.size(), " writes");
}

template <class T>
T read(const SettingsMap& values, std::string_view key, T def) {
    // The map's std::less<> comparator lets find() take the string_view without building a string.
    // An int 3 asked for as a float gives def, not 3.0.
    const auto it = values.find(key);
    if (it == values.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

}  // namespace

fs::path SettingsStore::dataHome() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory convention asks.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return {};
}

// An empty folder must stay empty: joining it with the name would give a relative path into the
// working directory.
fs::path SettingsStore::fileIn(const fs::path& folder) { return folder.empty() ? fs::path() : folder / kFileName; }

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const fs::path& file) {
    // An empty path is what fileIn() gives when no data folder is known: nowhere to save is a
    // failure to report, unlike the memory-only store asked for by name.
    if (file.empty())
        runFromMemory("no settings file was given (no data folder is known)");
    else
        open(file);
}

SettingsStore::~SettingsStore() {
    if (Prefs::store() == this) Prefs::install(nullptr);
    if (batchDepth_ > 0) log::error("settings: the store closed inside a batch; the batch's writes were not saved");
    // The game is quitting: one more try for the writes that wait for a lock, and a list of what
    // is lost if it is still held.
    if (retryPending() == 0) return;
    std::string keys;
    for (const auto& write : pending_) keys += (keys.empty() ? "" : ", ") + keyList(write);
    log::error(str("settings: ", path_.string(), " is still locked by another program; these writes were not saved: ",
                   keys));
}

void SettingsStore::open(const fs::path& file) {
    path_ = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        runFromMemory(str("its folder cannot be made (", ec.message(), ")"));
        return;
    }
    auto candidate = std::make_unique<SettingsFile>();
    const SettingsFile::OpenResult opened = candidate->open(file, values_);
    switch (opened.outcome) {
    case SettingsFile::Outcome::Open:
        file_ = std::move(candidate);
        if (file_->readOnly()) {
            runFromMemory(str("it can be read but not written (", opened.reason, "); its ", values_.size(),
                              " settings are loaded"));
            return;
        }
        log::info(str("settings: loaded ", values_.size(), " settings from ", file.string()));
        return;
    case SettingsFile::Outcome::NotAFile:
        notAFile_ = true;
        runFromMemory(opened.reason);
        return;
    case SettingsFile::Outcome::Unavailable:
        runFromMemory(str("it cannot be opened (", opened.reason, "); it is left as it is"));
        return;
    case SettingsFile::Outcome::Damaged:
        openFresh(opened.reason);
        return;
    }
}

void SettingsStore::openFresh(const std::string& damage) {
    std::string error;
    const fs::path moved = moveAside(path_, error);
    if (moved.empty()) {
        runFromMemory(str("it is damaged or unreadable (", damage, ") and could not be moved aside (", error, ")"));
        return;
    }
    log::error(str("settings: ", path_.string(), " is damaged or unreadable (", damage, "); moved it aside to ",
                   moved.string(), " and starting on defaults"));
    // A Damaged outcome left values_ untouched, so the map is still empty when the new file is
    // opened into it.
    auto fresh = std::make_unique<SettingsFile>();
    const SettingsFile::OpenResult opened = fresh->open(path_, values_);
    if (opened.outcome != SettingsFile::Outcome::Open || fresh->readOnly()) {
        runFromMemory(str("a new file cannot be made (", opened.reason, ")"));
        return;
    }
    file_ = std::move(fresh);
}

void SettingsStore::runFromMemory(std::string reason) {
    file_.reset();
    offline_ = std::move(reason);
    writeFailed_ = true;
    log::error(str("settings: ", path_.empty() ? std::string("no file") : path_.string(), ": ", offline_,
                   ". Running from memory: changes will not be saved."));
}

bool SettingsStore::persistent() const { return file_ != nullptr; }

int32_t SettingsStore::getInt(std::string_view key, int32_t def) const { return read(values_, key, def); }

float SettingsStore::getFloat(std::string_view key, float def) const { return read(values_, key, def); }

// The default becomes a std::string so that T is the variant's own text type.
std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    return read(values_, key, std::string(def));
}

bool SettingsStore::setInt(std::string_view key, int32_t value) { return write(key, value); }

bool SettingsStore::setFloat(std::string_view key, float value) { return write(key, value); }

bool SettingsStore::setString(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

bool SettingsStore::write(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (!file_) {
        if (offline_.empty()) return true;
        return refuse(str("\"", key, "\""), offline_);
    }
    if (batchDepth_ > 0) {
        staged_.emplace_back(it->first, it->second);
        return true;
    }
    return submit({{it->first, it->second}});
}

bool SettingsStore::submit(SettingEntries entries) {
    // Behind writes that wait, so that the file sees every write in the order the game made them.
    if (!pending_.empty()) {
        pending_.push_back(std::move(entries));
        return false;
    }
    std::string error;
    switch (file_->store(entries, error)) {
    case SettingsFile::WriteStatus::Stored:
        return true;
    case SettingsFile::WriteStatus::Busy:
        log::warn(str("settings: ", described(entries), " waits (", error,
                      "); it is kept and tried again on a later frame"));
        pending_.push_back(std::move(entries));
        return false;
    case SettingsFile::WriteStatus::Failed:
        break;
    }
    return refuse(described(entries), error);
}

size_t SettingsStore::retryPending() {
    while (file_ && !pending_.empty()) {
        std::string error;
        const SettingsFile::WriteStatus status = file_->store(pending_.front(), error);
        if (status == SettingsFile::WriteStatus::Busy) break;
        if (status == SettingsFile::WriteStatus::Failed)
            refuse(str("the kept write of ", keyList(pending_.front())), error);
        pending_.pop_front();
    }
    return pending_.size();
}

bool SettingsStore::refuse(std::string_view what, std::string_view why) const {
    writeFailed_ = true;
    // The key names what was lost; values are never logged (some settings are ad identifiers).
    log::error(str("settings: ", what, " was not saved (", why, "); the new value lasts until the game quits"));
    return false;
}

void SettingsStore::beginBatch() {
    if (batchDepth_++ == 0) staged_.clear();
}

bool SettingsStore::endBatch() {
    if (--batchDepth_ > 0) return file_ || offline_.empty();
    SettingEntries entries = std::move(staged_);
    staged_.clear();
    if (!file_) {
        if (!offline_.empty()) writeFailed_ = true;
        return offline_.empty();
    }
    if (entries.empty()) return true;
    return submit(std::move(entries));
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) { store_->beginBatch(); }

SettingsStore::Batch::~Batch() { commit(); }

bool SettingsStore::Batch::commit() {
    // A second call, the destructor's included, repeats the first answer and does not lower the
    // depth again.
    if (ended_) return result_;
    ended_ = true;
    result_ = store_->endBatch();
    return result_;
}

}  // namespace eng
