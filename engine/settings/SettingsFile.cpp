#include "engine/settings/SettingsFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The layout this game writes. A file with another user_version is someone else's (or a later
// game's) and is never read as ours.
constexpr int kLayoutVersion = 1;
constexpr const char* kLayout[] = {
    "BEGIN IMMEDIATE",
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
    "PRAGMA user_version = 1",
    "COMMIT",
};
constexpr const char* kColumns[] = {"key", "type", "value"};
// At start a second copy of the game holding the file gets this long before we give up on it.
// Once the game runs, a write waits at most one short spell: a frame must never stall on another
// program's lock, and the store keeps the write to try again on a later frame.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kWriteBusyTimeoutMs = 40;

// The type column. A float is kept as its 32-bit pattern in an integer: SQLite's REAL would turn a
// NaN into NULL, and the pattern reads back bit for bit.
enum class StoredType : int64_t { Int = 0, Float = 1, Text = 2 };

// A one-off statement of fixed text, finalized when it goes out of scope.
class Query {
public:
    Query(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return rc_ == SQLITE_OK ? sqlite3_step(statement_) : rc_; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_;
};

std::string columnBytes(sqlite3_stmt* s, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

bool isInteger(sqlite3_stmt* s, int column) { return sqlite3_column_type(s, column) == SQLITE_INTEGER; }

std::optional<SettingValue> readValue(sqlite3_stmt* s) {
    if (!isInteger(s, 1)) return std::nullopt;
    const auto type = static_cast<StoredType>(sqlite3_column_int64(s, 1));
    const int64_t n = sqlite3_column_int64(s, 2);
    switch (type) {
    case StoredType::Int:
        if (!isInteger(s, 2) || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return SettingValue{static_cast<int32_t>(n)};
    case StoredType::Float:
        if (!isInteger(s, 2) || n < 0 || n > std::numeric_limits<uint32_t>::max()) return std::nullopt;
        return SettingValue{std::bit_cast<float>(static_cast<uint32_t>(n))};
    case StoredType::Text:
        if (sqlite3_column_type(s, 2) != SQLITE_TEXT) return std::nullopt;
        return SettingValue{columnBytes(s, 2)};
    }
    return std::nullopt;
}

// SQLite binds a null pointer as NULL; an empty key or text must stay an empty text.
const char* textOf(std::string_view v) { return v.data() ? v.data() : ""; }

void bindValue(sqlite3_stmt* s, const SettingValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int64(s, 2, static_cast<int64_t>(StoredType::Int));
        sqlite3_bind_int64(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int64(s, 2, static_cast<int64_t>(StoredType::Float));
        sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int64(s, 2, static_cast<int64_t>(StoredType::Text));
        sqlite3_bind_text64(s, 3, textOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

// The path as SQLite's URI form wants it: every byte but the unreserved ones and '/' escaped, so
// that a '?' or a '#' in a folder name stays part of the name.
std::string uriPath(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool succeeded(int rc) { return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW; }

bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

SettingsFile::~SettingsFile() { close(); }

SettingsFile::OpenResult SettingsFile::open(const std::filesystem::path& path, SettingsMap& out) {
    close();
    path_ = path;
    if (OpenResult kind = checkKind(); kind.outcome != Outcome::Open) return kind;
    OpenResult result = inspect();
    SettingsMap loaded;
    if (result.outcome == Outcome::Open) result = openForWriting(loaded);
    if (result.outcome == Outcome::Unavailable) result = openForReading(loaded, result.reason);
    if (result.outcome != Outcome::Open) {
        close();
        return result;
    }
    if (!readOnly_) sqlite3_busy_timeout(db_, kWriteBusyTimeoutMs);
    out = std::move(loaded);
    return result;
}

// Looked at before anything opens the path: opening a named pipe waits for a writer that never
// comes, and a device or a folder is nothing the store can use.
SettingsFile::OpenResult SettingsFile::checkKind() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {Outcome::Open, {}};
    const char* kind = S_ISFIFO(st.st_mode)                          ? "a named pipe"
                       : S_ISDIR(st.st_mode)                         ? "a folder"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                       : S_ISSOCK(st.st_mode)                        ? "a socket"
                                                                     : "not a regular file";
    return {Outcome::NotAFile, str("it is ", kind, ", not a settings file")};
}

SettingsFile::OpenResult SettingsFile::inspect() {
    std::error_code ec;
    const bool empty = std::filesystem::is_regular_file(path_, ec) && std::filesystem::file_size(path_, ec) == 0;
    if (!std::filesystem::exists(path_, ec) || empty) return {Outcome::Open, {}};
    OpenResult result = inspectOnce();
    if ((result.code & 0xff) != SQLITE_READONLY) return result;
    // A kill in the middle of a write (the file's first transaction, say, or its switch to the
    // write-ahead log) leaves a journal that only a writer may roll back. Rolling it back is
    // SQLite's own recovery and puts the file as it was before that write; then we look again.
    OpenResult writer = connect(SQLITE_OPEN_READWRITE);
    if (writer.outcome == Outcome::Open) {
        Query touch(db_, "SELECT count(*) FROM sqlite_master");
        if (const int rc = touch.step(); rc != SQLITE_ROW) writer = failure(rc);
    }
    close();
    return writer.outcome == Outcome::Open ? inspectOnce() : writer;
}

SettingsFile::OpenResult SettingsFile::inspectOnce() {
    // Read-only, so that a damaged file and its side files are moved aside exactly as they were:
    // a writing connection would fold or delete a write-ahead log when it closes.
    OpenResult result = connect(SQLITE_OPEN_READONLY);
    if (result.outcome == Outcome::Open) {
        // Reads every page, so a truncated or overwritten file shows up now and not mid-game.
        Query check(db_, "PRAGMA quick_check");
        const int rc = check.step();
        const std::string verdict = rc == SQLITE_ROW ? columnBytes(check.get(), 0) : std::string();
        if (rc != SQLITE_ROW)
            result = failure(rc);
        else if (verdict != "ok")
            result = {Outcome::Damaged, "it fails the database check: " + verdict, SQLITE_CORRUPT};
    }
    bool fresh = false;
    if (result.outcome == Outcome::Open) result = checkLayout(fresh);
    close();
    return result;
}

SettingsFile::OpenResult SettingsFile::openForWriting(SettingsMap& loaded) {
    bool fresh = false;
    OpenResult result = connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result.outcome == Outcome::Open) result = checkLayout(fresh);
    if (result.outcome == Outcome::Open && fresh) result = createLayout();
    if (result.outcome == Outcome::Open) {
        // SQLite falls back to reading when the file is write-protected; we learn it here.
        readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
        if (!readOnly_) useWriteAheadLog();
        result = loadEntries(loaded);
    }
    if (result.outcome == Outcome::Open && !readOnly_) result = prepareStatements();
    if (result.outcome == Outcome::Open && readOnly_) result.reason = "the file is read-only";
    if (result.outcome != Outcome::Open) close();
    return result;
}

// A store that cannot be written may still be read: a read-only folder, or a disk too full for
// SQLite's shared-memory file, which even a read-only connection of a WAL file needs. Opened as
// immutable, SQLite reads the file alone and makes nothing beside it. The game then runs on the
// loaded values from memory.
SettingsFile::OpenResult SettingsFile::openForReading(SettingsMap& loaded, const std::string& whyNotWriting) {
    std::error_code ec;
    const OpenResult notRead{Outcome::Unavailable, whyNotWriting};
    if (!std::filesystem::is_regular_file(path_, ec)) return notRead;
    bool fresh = false;
    OpenResult result = connect(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + uriPath(path_) + "?immutable=1");
    if (result.outcome == Outcome::Open) result = checkLayout(fresh);
    if (result.outcome == Outcome::Open) result = loadEntries(loaded);
    if (result.outcome != Outcome::Open) {
        close();
        return notRead;
    }
    readOnly_ = true;
    return {Outcome::Open, whyNotWriting};
}

SettingsFile::OpenResult SettingsFile::connect(int flags, const std::string& name) {
    const int rc = sqlite3_open_v2(name.empty() ? path_.c_str() : name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
    return {Outcome::Open, {}};
}

void SettingsFile::close() {
    for (sqlite3_stmt** s : {&upsert_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    // The last connection to close folds the write-ahead log back into the file.
    sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
}

SettingsFile::OpenResult SettingsFile::checkLayout(bool& fresh) {
    Query objects(db_, "SELECT count(*) FROM sqlite_master");
    Query version(db_, "PRAGMA user_version");
    int rc = objects.step();
    if (rc == SQLITE_ROW) rc = version.step();
    if (rc != SQLITE_ROW) return failure(rc);
    const int64_t objectCount = sqlite3_column_int64(objects.get(), 0);
    const int64_t layout = sqlite3_column_int64(version.get(), 0);
    fresh = objectCount == 0 && layout == 0;
    if (fresh) return {Outcome::Open, {}};
    if (layout != kLayoutVersion)
        return {Outcome::Damaged, str("it holds a layout this game does not know (version ", layout, ")")};

    Query columns(db_, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    std::vector<std::string> names;
    while ((rc = columns.step()) == SQLITE_ROW) names.push_back(columnBytes(columns.get(), 0));
    if (rc != SQLITE_DONE) return failure(rc);
    if (!std::equal(names.begin(), names.end(), std::begin(kColumns), std::end(kColumns)))
        return {Outcome::Damaged, "its settings table does not have the expected columns"};
    return {Outcome::Open, {}};
}

SettingsFile::OpenResult SettingsFile::createLayout() {
    for (const char* sql : kLayout) {
        Query q(db_, sql);
        const int rc = q.step();
        if (rc != SQLITE_DONE) {
            OpenResult result = failure(rc);
            rollback();
            return result;
        }
    }
    return {Outcome::Open, {}};
}

void SettingsFile::useWriteAheadLog() {
    Query wal(db_, "PRAGMA journal_mode = WAL");
    const bool ok = wal.step() == SQLITE_ROW && columnBytes(wal.get(), 0) == "wal";
    if (!ok)
        log::warn(str("settings: ", path_.string(),
                      " could not switch to a write-ahead log; each write still goes to the file on its own"));
    // A value counts as stored once its write returns, so every commit reaches the disk.
    Query sync(db_, "PRAGMA synchronous = FULL");
    sync.step();
}

SettingsFile::OpenResult SettingsFile::loadEntries(SettingsMap& out) {
    Query rows(db_, "SELECT key, type, value FROM settings");
    int rc = SQLITE_OK;
    int skipped = 0;
    while ((rc = rows.step()) == SQLITE_ROW) {
        std::optional<SettingValue> value = readValue(rows.get());
        if (!value || sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        out.insert_or_assign(columnBytes(rows.get(), 0), std::move(*value));
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (skipped > 0)
        log::warn(str("settings: skipped ", skipped, " unreadable entries in ", path_.string(),
                      "; those keys start on their defaults"));
    return {Outcome::Open, {}};
}

SettingsFile::OpenResult SettingsFile::prepareStatements() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return failure(rc);
    }
    return {Outcome::Open, {}};
}

int SettingsFile::upsert(const std::string& key, const SettingValue& value) {
    sqlite3_bind_text64(upsert_, 1, textOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    bindValue(upsert_, value);
    const int rc = step(upsert_);
    // The bindings point into the caller's strings: drop them before those go.
    sqlite3_clear_bindings(upsert_);
    return rc;
}

SettingsFile::WriteStatus SettingsFile::store(const SettingEntries& entries, std::string& error) {
    if (!upsert_) {
        error = "the settings file is not open for writing";
        return WriteStatus::Failed;
    }
    // One entry is a transaction of its own; several share one.
    const bool several = entries.size() > 1;
    int rc = several ? step(begin_) : SQLITE_OK;
    for (const auto& [key, value] : entries)
        if (succeeded(rc)) rc = upsert(key, value);
    if (several && succeeded(rc)) rc = step(commit_);
    if (succeeded(rc)) return WriteStatus::Stored;
    error = cause(rc);
    if (several) rollback();
    return busy(rc) ? WriteStatus::Busy : WriteStatus::Failed;
}

void SettingsFile::rollback() {
    // After a disk error or a full disk SQLite may have rolled back already.
    if (!db_ || sqlite3_get_autocommit(db_)) return;
    if (rollback_) {
        step(rollback_);
    } else {
        Query q(db_, "ROLLBACK");
        q.step();
    }
}

int SettingsFile::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

SettingsFile::OpenResult SettingsFile::failure(int code) const {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {Outcome::Damaged, cause(code), code};
    default:
        // Everything else may pass (a lock, a full disk, too many open files, no permission, a
        // disk error): the file stays where it is, whole.
        return {Outcome::Unavailable, cause(code), code};
    }
}

// The cause in the player's terms first, then SQLite's own words.
std::string SettingsFile::cause(int code) const {
    const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    const int sys = db_ ? sqlite3_system_errno(db_) : 0;
    std::string what;
    if (sys == EMFILE || sys == ENFILE) {
        what = "too many open files";
    } else if (sys == ENOSPC || sys == EDQUOT || sys == EFBIG || (code & 0xff) == SQLITE_FULL) {
        what = "the disk is full";
    } else if (sys == EROFS) {
        what = "the disk is read-only";
    } else if (busy(code)) {
        what = "it is locked by another program";
    } else if (sys == EACCES || sys == EPERM || (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_PERM) {
        const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
        what = ::access(folder.c_str(), W_OK) != 0 ? "its folder is read-only" : "no permission to use the file";
    } else if ((code & 0xff) == SQLITE_IOERR) {
        what = "a disk error";
    }
    return what.empty() ? detail : what + " (" + detail + ")";
}

}  // namespace eng
