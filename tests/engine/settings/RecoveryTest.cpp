// What the store makes of every way its file can be unusable at start: what it loads, what it
// keeps on disk and what it says. Only damage that SQLite itself reports moves the file aside; a
// failure that may pass leaves every byte where it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "tests/engine/settings/SettingsTestSupport.h"

using eng::SettingsStore;
using eng::str;
using namespace settings_test;

namespace {

constexpr uid_t kNobody = 65534;

// The store as a player leaves it: 500 gems, closed cleanly.
void storeGems(const fs::path& file) {
    SettingsStore store(file);
    store.setInt("gas", 500);
}

// Another program that holds the store's write lock for as long as it lives.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held() const { return held_; }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// The limit the child process opens the store under.
enum class Limit {
    none,
    otherUser,  // the modes of the files decide: root, whom they never stop, runs as "nobody"
    noSpace,    // not one byte more on the disk
    oneMoreFile,  // one file descriptor left: the file itself, none for its side files
    noMoreFiles,  // no file descriptor left at all
};

bool lowerRlimit(int resource, rlim_t value) {
    const rlimit r{value, value};
    return ::setrlimit(resource, &r) == 0;
}

// The lowest free descriptor: the limit that leaves `extra` descriptors to open.
rlim_t descriptorsLeaving(int extra) {
    const int probe = ::dup(0);
    ::close(probe);
    return static_cast<rlim_t>(probe + extra);
}

bool applyLimit(Limit limit) {
    switch (limit) {
    case Limit::none:
        return true;
    case Limit::otherUser:
        return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    case Limit::noSpace:
        ::signal(SIGXFSZ, SIG_IGN);
        return lowerRlimit(RLIMIT_FSIZE, 0);
    case Limit::oneMoreFile:
        return lowerRlimit(RLIMIT_NOFILE, descriptorsLeaving(1));
    case Limit::noMoreFiles:
        return lowerRlimit(RLIMIT_NOFILE, descriptorsLeaving(0));
    }
    return false;
}

// Gives the folder and all in it to the other user, so that only the modes decide.
void giveToOtherUser(const fs::path& folder) {
    if (::geteuid() != 0) return;
    (void)!::chown(folder.c_str(), kNobody, kNobody);
    for (const auto& entry : fs::directory_iterator(folder)) (void)!::chown(entry.path().c_str(), kNobody, kNobody);
}

struct FailureKind {
    const char* name;
    void (*prepare)(const fs::path& folder);
    Limit limit;
    int32_t gasLoaded;  // what the game reads for "gas" (500 when the file is loaded, 0 on defaults)
    bool saves;         // whether a write of the run reaches the file
    const char* says;   // in the store's error lines
    bool keptWhole;     // the file is still there, byte for byte, and nothing was moved aside
};

const FailureKind kKinds[] = {
    {.name = "read-only folder",
     .prepare = [](const fs::path& folder) {
         storeGems(folder / "settings.db");
         giveToOtherUser(folder);
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     .limit = Limit::otherUser, .gasLoaded = 500, .saves = false, .says = "its folder is read-only", .keptWhole = true},
    {.name = "no permission to read the file",
     .prepare = [](const fs::path& folder) {
         storeGems(folder / "settings.db");
         giveToOtherUser(folder);
         fs::permissions(folder / "settings.db", fs::perms::none);
     },
     .limit = Limit::otherUser, .gasLoaded = 0, .saves = false, .says = "cannot be opened", .keptWhole = true},
    {.name = "full disk",
     .prepare = [](const fs::path& folder) { storeGems(folder / "settings.db"); },
     .limit = Limit::noSpace, .gasLoaded = 500, .saves = false, .says = "the disk is full", .keptWhole = true},
    {.name = "one file descriptor left",
     .prepare = [](const fs::path& folder) { storeGems(folder / "settings.db"); },
     .limit = Limit::oneMoreFile, .gasLoaded = 500, .saves = false, .says = "too many open files", .keptWhole = true},
    {.name = "no file descriptor left",
     .prepare = [](const fs::path& folder) { storeGems(folder / "settings.db"); },
     .limit = Limit::noMoreFiles, .gasLoaded = 0, .saves = false, .says = "too many open files", .keptWhole = true},
    {.name = "a named pipe in its place",
     .prepare = [](const fs::path& folder) { ::mkfifo((folder / "settings.db").c_str(), 0600); },
     .limit = Limit::none, .gasLoaded = 0, .saves = false, .says = "it is a named pipe", .keptWhole = true},
    {.name = "a folder in its place",
     .prepare = [](const fs::path& folder) { fs::create_directory(folder / "settings.db"); },
     .limit = Limit::none, .gasLoaded = 0, .saves = false, .says = "it is a folder", .keptWhole = true},
    {.name = "a damaged file",
     .prepare = [](const fs::path& folder) { writeBytes(folder / "settings.db", std::string(4096, '\x5a')); },
     .limit = Limit::none, .gasLoaded = 0, .saves = true, .says = "moved it aside", .keptWhole = false},
};

// Opens the store under the row's limit in a child process (the limits stay there) and says what
// differed from the row.
std::string openUnder(const FailureKind& kind, const fs::path& file) {
    return runInChild([&]() -> std::string {
        LogCapture log;
        if (!applyLimit(kind.limit)) return "the limit could not be set";
        SettingsStore store(file);
        std::string report;
        if (store.getInt("gas") != kind.gasLoaded) report += str("loaded gas ", store.getInt("gas"), "; ");
        if (store.setInt("gas", 900) != kind.saves) report += "a write's result was wrong; ";
        if (store.getInt("gas") != 900) report += "the running game lost its own write; ";
        if (store.writeFailed() == kind.saves) report += "writeFailed() was wrong; ";
        if (log.errorsMentioning(kind.says) == 0) {
            report += "no error line says so:";
            for (const std::string& line : log.errors()) report += " [" + line + "]";
        }
        return report;
    });
}

// Read from outside any limit: what the file holds now.
std::string snapshot(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) ? readBytes(file) : std::string("(not a regular file)");
}

TEST(SettingsRecovery, EachKindOfUnusableFileLoadsWhatCanBeReadAndKeepsTheRest) {
    for (const FailureKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder folder;
        kind.prepare(folder.path());
        const std::string before = snapshot(folder.file());
        EXPECT_EQ(openUnder(kind, folder.file()), "");
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
        if (kind.keptWhole) {
            EXPECT_EQ(snapshot(folder.file()), before) << "the file is left as it was";
            EXPECT_TRUE(movedAside(folder.path()).empty());
        } else {
            EXPECT_EQ(movedAside(folder.path()).size(), 1u);
        }
    }
}

// The process dies just before its n-th write to any file: SQLite's own seam for its system
// calls, so the journal and the file are left exactly as a kill (or a power cut) leaves them.
int gWritesLeft = 0;
sqlite3_syscall_ptr gWrite = nullptr, gPwrite = nullptr, gPwrite64 = nullptr;

void countWrite() {
    if (--gWritesLeft == 0) ::raise(SIGKILL);
}
ssize_t killingWrite(int fd, const void* b, size_t n) {
    countWrite();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(gWrite)(fd, b, n);
}
ssize_t killingPwrite(int fd, const void* b, size_t n, off_t at) {
    countWrite();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(gPwrite)(fd, b, n, at);
}
ssize_t killingPwrite64(int fd, const void* b, size_t n, off64_t at) {
    countWrite();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(gPwrite64)(fd, b, n, at);
}

void killAtWrite(int n) {
    gWritesLeft = n;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    gWrite = vfs->xGetSystemCall(vfs, "write");
    gPwrite = vfs->xGetSystemCall(vfs, "pwrite");
    gPwrite64 = vfs->xGetSystemCall(vfs, "pwrite64");
    vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(killingWrite));
    vfs->xSetSystemCall(vfs, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(killingPwrite));
    vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(killingPwrite64));
}

// The player's first start: the file is made, switched to its write-ahead log, and the first gems
// are stored; the child dies before the n-th write. True when it died.
bool firstStartKilledAtWrite(const fs::path& file, int n) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        eng::log::setQuiet(true);
        killAtWrite(n);
        {
            SettingsStore store(file);
            store.setInt("gas", 500);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A kill in the file's first transaction or in its switch to the write-ahead log leaves a journal
// that a read-only look cannot roll back; the next start rolls it back and goes on saving.
TEST(SettingsRecovery, AKillAtAnyWriteOfTheFirstStartLeavesAStoreTheNextStartSavesTo) {
    int journals = 0, kills = 0;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE(str("killed before write ", n));
        TempFolder folder;
        if (!firstStartKilledAtWrite(folder.file(), n)) break;
        ++kills;
        journals += fs::exists(fs::path(folder.file()) += "-journal");
        LogCapture log;
        {
            SettingsStore store(folder.file());
            EXPECT_TRUE(store.persistent());
            const int32_t gas = store.getInt("gas");
            EXPECT_TRUE(gas == 0 || gas == 500) << gas;
            EXPECT_TRUE(store.setInt("gas", 700));
        }
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        EXPECT_TRUE(movedAside(folder.path()).empty());
        EXPECT_EQ(SettingsStore(folder.file()).getInt("gas"), 700);
    }
    EXPECT_GT(kills, 2) << "the first start writes more than twice";
    EXPECT_GE(journals, 2) << "both the first transaction and the switch to the log leave a journal";
}

// Another program holds the write lock: the file loads and is ours, and a write waits for the lock
// instead of stalling the frame.
TEST(SettingsRecovery, AHeldLockLoadsTheFileAndKeepsTheWritesUntilItGoes) {
    LogCapture log;
    TempFolder folder;
    storeGems(folder.file());
    LockHolder other(folder.file());
    ASSERT_TRUE(other.held());
    SettingsStore store(folder.file());
    EXPECT_EQ(store.getInt("gas"), 500);
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.setInt("gas", 600)) << "not in the file yet";
    {
        SettingsStore::Batch sale(store);
        store.setInt("gas", 100);
        store.setInt("locker7", 1);
        EXPECT_FALSE(sale.commit());
    }
    EXPECT_FALSE(store.setInt("nandu", 2));
    EXPECT_EQ(store.getInt("gas"), 100) << "the game goes on with its own writes";
    EXPECT_EQ(store.retryPending(), 3u) << "still locked: all three wait, in order";
    EXPECT_GE(log.warningsMentioning("locked by another program"), 1);
    EXPECT_FALSE(store.writeFailed()) << "a wait for a lock is no failure to save";
    other.release();
    EXPECT_EQ(store.retryPending(), 0u);
    SettingsStore reopened(folder.file());
    EXPECT_EQ(reopened.getInt("gas"), 100);
    EXPECT_EQ(reopened.getInt("locker7"), 1);
    EXPECT_EQ(reopened.getInt("nandu"), 2);
}

TEST(SettingsRecovery, QuittingWhileTheLockIsHeldTriesOnceMoreAndNamesWhatWasNotSaved) {
    LogCapture log;
    TempFolder folder;
    storeGems(folder.file());
    LockHolder other(folder.file());
    {
        SettingsStore store(folder.file());
        store.setInt("gas", 600);
        store.setInt("locker7", 1);
    }
    EXPECT_EQ(log.errorsMentioning("these writes were not saved: \"gas\", \"locker7\""), 1);
    other.release();
    EXPECT_EQ(SettingsStore(folder.file()).getInt("gas"), 500) << "nothing half-written";
}

}  // namespace
