#pragma once
// The game's persistent key-value store: int, float and string values by key, read with a default.
//
// The in-memory map is the truth; every write goes through to the SQLite file at once, one
// transaction per logical write. A write returns true only once the value is in the file. When it
// could not be stored (read-only folder, disk error, damaged file) it says so by returning false
// and logs why, but the value still changes in memory, so the running game stays consistent with
// itself; it is lost when the game quits.
//
// A key's type travels with its value: reading a key stored as another type gives the default.
// Keys are compared exactly, upper and lower case included.
//
// Only a file that SQLite itself finds damaged (not a database, corrupt, failing its check, or of
// a layout this game does not know) is moved aside under "<name>.damaged-<date>-<time>", never
// deleted, and the game starts on defaults; the log says where the old file went. A journal left
// by a kill mid-write is rolled back first, as SQLite means it to be. A failure that may pass (no
// permission, a full disk, too many open files, a disk error) never moves the file: a file that
// can still be read is loaded and the game runs from memory, otherwise it runs from memory on
// defaults. A path that is a pipe, a device or a folder is never opened. Each log line names the
// cause.
//
// A write that finds the file locked by another program waits no more than a few tens of
// milliseconds: it is kept, whole and in order with the writes after it, and tried again at the
// next retryPending() (the app calls it every half second while writes wait) and once more when
// the store closes, which logs the keys it still could not write.
//
// One thread: the store is used from the engine's main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings/SettingValue.h"

namespace eng {

class SettingsFile;

class SettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";

    // Where applications keep their data folders: $XDG_DATA_HOME, or ~/.local/share when it is
    // unset (or not absolute). Empty when neither that nor $HOME is known. The game names its own
    // folder inside it.
    static std::filesystem::path dataHome();
    // The settings file inside a data folder (the default one or a --data-dir override).
    static std::filesystem::path fileIn(const std::filesystem::path& folder);

    // Memory only, by request (tests, tools): nothing is saved, and the writes succeed.
    SettingsStore();
    // Opens or creates the file, making its folder. With an empty path (no data folder known) it
    // runs from memory and its writes fail.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t getInt(std::string_view key, int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    // True when the value is stored (inside a batch: the write is staged; the batch's commit
    // says whether it reached the file). False as well for a write that is kept until another
    // program's lock goes.
    bool setInt(std::string_view key, int32_t value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    // Every key with its value, in key order (the runner prints them).
    const SettingsMap& values() const { return values_; }

    // True when writes reach a file; false for memory only, by request or after a failure.
    bool persistent() const;
    // True once a write could not be stored: from the start when the file could not be opened (or
    // only read), or since a write or a batch failed; never for memory only by request, nor for a
    // write that waits for another program's lock.
    bool writeFailed() const { return writeFailed_; }
    // The settings path names a pipe, a device, a socket or a folder: nothing was opened.
    bool notAFile() const { return notAFile_; }
    // Tries again the writes that found the file locked, oldest first, until one still finds it
    // locked. Returns how many are still waiting.
    size_t retryPending();
    // How many logical writes wait for another program's lock.
    size_t pendingWrites() const { return pending_.size(); }
    const std::filesystem::path& file() const { return path_; }

    // Puts every write made while it lives into one transaction: all of them reach the file, or
    // none does (a crash or a failed write in the middle leaves the file as it was before).
    // A batch opened inside another joins it; the outermost one commits. Scopes must nest, and the
    // store must outlive its batches.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        // Commits if commit() was not called.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends the scope early. True when every write of the batch is stored; a nested batch
        // answers for its writes so far, and the outermost one decides.
        bool commit();

    private:
        SettingsStore* store_;
        bool ended_ = false;
        bool result_ = false;
    };

private:
    void open(const std::filesystem::path& file);
    void openFresh(const std::string& damage);
    void runFromMemory(std::string reason);
    bool write(std::string_view key, SettingValue value);
    // Stores one logical write (a key, or a whole batch) unless earlier ones still wait.
    bool submit(SettingEntries entries);
    bool refuse(std::string_view what, std::string_view why) const;
    void beginBatch();
    bool endBatch();

    SettingsMap values_;
    std::unique_ptr<SettingsFile> file_;  // null: memory only
    std::filesystem::path path_;
    std::string offline_;  // why writes are not stored; empty when they are (or memory by request)
    int batchDepth_ = 0;
    SettingEntries staged_;  // the open batch's writes, in order
    // Logical writes that found the file locked, oldest first; each goes in as one transaction.
    std::deque<SettingEntries> pending_;
    bool notAFile_ = false;
    mutable bool writeFailed_ = false;
};

}  // namespace eng
