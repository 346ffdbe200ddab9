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
        Damaged,      // the file is not a settings file we can read: it must be moved aside
        Unavailable,  // the file may be fine but cannot be used now (locked, disk error, no folder)
    };
    struct OpenResult {
        Outcome outcome = Outcome::Unavailable;
        std::string reason;  // empty when open
    };

    SettingsFile() = default;
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Opens or creates the file and reads every entry into `out` (left untouched unless Open).
    OpenResult open(const std::filesystem::path& path, SettingsMap& out);
    void close();
    // The file opened but the system lets us only read it.
    bool readOnly() const { return readOnly_; }

    // Each returns false with the reason in `error`. Outside a transaction a write is a
    // transaction of its own.
    bool write(std::string_view key, const SettingValue& value, std::string& error);
    bool begin(std::string& error);
    bool commit(std::string& error);
    // Safe to call when SQLite has already rolled the transaction back after an error.
    void rollback();

private:
    OpenResult inspect();
    OpenResult connect(int flags);
    OpenResult checkLayout(bool& fresh);
    OpenResult createLayout();
    OpenResult loadEntries(SettingsMap& out);
    OpenResult prepareStatements();
    void useWriteAheadLog();
    bool step(sqlite3_stmt* statement, std::string& error);
    OpenResult failure(int code) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::filesystem::path path_;
    bool readOnly_ = false;
};

}  // namespace eng
