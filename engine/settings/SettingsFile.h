#pragma once
// The SQLite side of the settings store: one table of (key, type, value) in WAL mode, written only
// through prepared statements, so no key or value ever becomes part of an SQL text.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/settings/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SettingsFile {
public:
    enum class Outcome {
        Open,         // the file is ours and every readable entry is loaded
        Damaged,      // SQLite itself finds the file damaged or not ours: it must be moved aside
        Unavailable,  // the file may be fine but cannot be used now (no permission, disk full, too
                      // many open files, a disk error): it is left exactly where it is
        NotAFile,     // the path names a pipe, a device, a socket or a folder, never opened
    };
    struct OpenResult {
        Outcome outcome = Outcome::Unavailable;
        std::string reason;  // empty when open for writing
        int code = 0;        // SQLite's result code of a failure
    };
    enum class WriteStatus {
        Stored,
        Busy,    // another program holds the file's write lock: nothing was written, try again later
        Failed,  // nothing was written, and trying again will not help
    };

    SettingsFile() = default;
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Opens or creates the file and reads every entry into `out` (left untouched unless Open).
    // A file that can be read but not written opens read-only, with the cause in the reason.
    OpenResult open(const std::filesystem::path& path, SettingsMap& out);
    void close();
    // The file opened, but only for reading.
    bool readOnly() const { return readOnly_; }

    // Every entry in one transaction: all of them reach the file, or none does. The reason of a
    // Busy or Failed write is in `error`.
    WriteStatus store(const SettingEntries& entries, std::string& error);

private:
    OpenResult checkKind() const;
    OpenResult inspect();
    OpenResult inspectOnce();
    OpenResult openForWriting(SettingsMap& loaded);
    OpenResult openForReading(SettingsMap& loaded, const std::string& whyNotWriting);
    // `name` is a URI to open in place of the path, when given.
    OpenResult connect(int flags, const std::string& name = {});
    OpenResult checkLayout(bool& fresh);
    OpenResult createLayout();
    OpenResult loadEntries(SettingsMap& out);
    OpenResult prepareStatements();
    void useWriteAheadLog();
    int step(sqlite3_stmt* statement);
    int upsert(const std::string& key, const SettingValue& value);
    void rollback();
    OpenResult failure(int code) const;
    std::string cause(int code) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::filesystem::path path_;
    bool readOnly_ = false;
};

}  // namespace eng
