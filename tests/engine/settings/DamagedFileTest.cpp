/*
 * Opens SettingsStore on files it cannot use and in places it cannot write. A damaged or foreign
 * file has to be moved aside unchanged and replaced by a fresh one. Where nothing can be written,
 * the store runs from memory, logs the failure and returns false from its writes. The last test
 * makes the disk fail under a store that is already open and checks that the earlier contents
 * survive.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/settings/SettingsStore.h"
#include "tests/engine/settings/SettingsTestSupport.h"

using eng::SettingsStore;
using namespace settings_test;

namespace {

struct SettingsDamagedFileTest : ::testing::Test {
    LogCapture log;
    TempFolder folder;
};

// A real settings file big enough to span many pages.
void writeFullStore(const fs::path& file) {
    SettingsStore store(file);
    // Collects all the writes into one commit. Declared after `store`, it is destroyed first and
    // so commits while the store is still open.
    SettingsStore::Batch batch(store);
    // 400 values of 100 bytes make 40,000 bytes before keys and overhead. The letter follows the
    // index: data_1 is all 'b', and so is data_27.
    for (int i = 0; i < 400; ++i) store.setString("data_" + std::to_string(i), std::string(100, 'a' + i % 26));
    store.setInt("gas", 500);
}

// sqlite3_open creates a missing file, and sqlite3_exec runs each statement in the string, so one
// call can build a whole database.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string garbage(size_t n) {
    std::string out(n, '\0');
    uint32_t x = 12345;
    // Takes the top byte of a 32-bit state that wraps around, so each run yields the same bytes.
    // The first is 5, whereas an SQLite file starts with 'S'.
    for (char& c : out) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    return out;
}

struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};

const Damage kDamages[] = {
    {"truncated to half",
     [](const fs::path& f) {
         writeFullStore(f);
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
    {"cut inside its header",
     [](const fs::path& f) {
         writeFullStore(f);
         // An SQLite header is 100 bytes long, so 60 leaves it incomplete.
         fs::resize_file(f, 60);
     }},
    {"garbage", [](const fs::path& f) { writeBytes(f, garbage(8192)); }},
    {"a text file", [](const fs::path& f) { writeBytes(f, "gas=500\nnandu=2\n"); }},
    {"another program's database",
     [](const fs::path& f) { runSql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);"); }},
    {"a settings table of another layout",
     [](const fs::path& f) { runSql(f, "CREATE TABLE settings (key TEXT PRIMARY KEY, value); PRAGMA user_version = 1;"); }},
    {"a layout version this game does not know",
     [](const fs::path& f) {
         writeFullStore(f);
         // The tables stay exactly as the store made them; the version number alone makes the file
         // unusable.
         runSql(f, "PRAGMA user_version = 7;");
     }},
};

TEST_F(SettingsDamagedFileTest, ADamagedFileIsMovedAsideWithItsBytesAndTheGameStartsOnDefaults) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        TempFolder here;
        // Takes the log sink over from the fixture's `log`, so that each case counts its own
        // errors. Its destructor clears the sink, after which `log` receives nothing more.
        LogCapture caseLog;
        damage.make(here.file());
        // Read before the store opens, since opening is what moves the file.
        const std::string original = readBytes(here.file());
        {
            SettingsStore store(here.file());
            EXPECT_EQ(store.getInt("gas", 7), 7);
            EXPECT_EQ(store.getString("data_1", "default"), "default");
            EXPECT_EQ(caseLog.errorsMentioning("moved it aside"), 1);
            const auto moved = movedAside(here.path());
            ASSERT_EQ(moved.size(), 1u);
            EXPECT_EQ(readBytes(moved[0]), original) << "the old file is kept byte for byte";
            EXPECT_TRUE(store.persistent()) << "a fresh file takes its place";
            EXPECT_TRUE(store.setInt("gas", 9));
        }
        EXPECT_EQ(SettingsStore(here.file()).getInt("gas"), 9);
        EXPECT_EQ(movedAside(here.path()).size(), 1u) << "the fresh file is not taken for damaged";
    }
}

TEST_F(SettingsDamagedFileTest, TheSideFilesOfADamagedFileMoveWithIt) {
    writeBytes(folder.file(), garbage(4096));
    // `+=` appends without a separator and gives "settings.db-wal"; `/` would name a file inside a
    // folder.
    writeBytes(fs::path(folder.file()) += "-wal", "old log");
    SettingsStore store(folder.file());
    const auto moved = movedAside(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    // The side file takes the new name of the main file plus its own suffix, which keeps the pair
    // together.
    EXPECT_EQ(readBytes(fs::path(moved[0]) += "-wal"), "old log");
    EXPECT_TRUE(store.setInt("gas", 1));
    EXPECT_EQ(SettingsStore(folder.file()).getInt("gas"), 1);
}

TEST_F(SettingsDamagedFileTest, WithNowhereToWriteTheStoreLogsAndEveryWriteFails) {
    struct Case {
        const char* name;
        fs::path file;
    };
    writeBytes(folder.path() / "plain-file", "x");
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    // Without the write permission the folder can be listed and entered, but no file can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const bool lockHolds = !std::ofstream(locked / "probe");  // a privileged user writes anyway
    std::vector<Case> cases = {
        {"folder path runs through a file", folder.path() / "plain-file" / "settings.db"},
        {"no data folder is known", SettingsStore::fileIn(fs::path())},
    };
    if (lockHolds) cases.push_back({"read-only folder", locked / "settings.db"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture caseLog;
        // An empty path given here counts as a failure, unlike the default constructor, whose
        // memory-only store reports its writes as successful.
        SettingsStore store(c.file);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(caseLog.errorsMentioning("Running from memory"), 1);
        EXPECT_FALSE(store.setInt("gas", 120)) << "a write that was not stored never reports success";
        EXPECT_EQ(store.getInt("gas"), 120) << "the running game still sees its own write";
        EXPECT_EQ(caseLog.errorsMentioning("\"gas\" was not saved"), 1);
        SettingsStore::Batch batch(store);
        store.setInt("locker7", 1);
        EXPECT_FALSE(batch.commit());
    }
}

TEST_F(SettingsDamagedFileTest, AWriteThatHitsADiskErrorReturnsFalseAndKeepsTheOldFileIntact) {
    {
        SettingsStore store(folder.file());
        store.setInt("gas", 500);
    }
    // In a child, so that the file size limit (our stand-in for a full disk) stays there.
    const std::string report = runInChild([&]() -> std::string {
        // Opened before the limit is set, so it is the writes that fail and not the opening.
        SettingsStore store(folder.file());
        ::signal(SIGXFSZ, SIG_IGN);
        // With a limit of 0 no regular file can be written. The pipe that carries the report is
        // not a regular file and still works. SIGXFSZ is ignored above because by default it would
        // end the child.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        if (store.setInt("gas", 100)) return "a write to a full disk reported success";
        if (store.getInt("gas") != 100) return "the failed write did not change the value in memory";
        SettingsStore::Batch sale(store);
        store.setInt("gas", 0);
        store.setInt("locker7", 1);
        if (sale.commit()) return "a batch on a full disk reported success";
        // This is the child's own copy of `log`, so it has to be examined here; the parent's copy
        // never sees these lines.
        if (log.errorsMentioning("not saved") == 0 && log.errorsMentioning("could not be saved") == 0)
            return "nothing was logged";
        return "";
    });
    EXPECT_EQ(report, "");
    SettingsStore store(folder.file());
    EXPECT_EQ(store.getInt("gas"), 500);
    EXPECT_EQ(store.getInt("locker7"), 0);
}

}  // namespace
