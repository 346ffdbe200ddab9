/*
 * Checks what a settings store gives back after writes, both from the open store and from a second
 * one opened on the same file. Most tests write in an inner scope, so the first store is destroyed
 * before the next reads the file, and what is read then must have come from disk. The rest cover a
 * store with no file, missing folders, and how environment variables choose the data folder.
 * Readers are mostly given a default that differs from the stored value, so a lost key cannot pass
 * as a kept one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/settings/SettingsStore.h"
#include "tests/engine/settings/SettingsTestSupport.h"

using eng::SettingsStore;
using namespace settings_test;

namespace {

// Test bodies keep their stores as locals, which die before these members do, so a line logged
// while a store closes still reaches the capture.
struct SettingsStoreTest : ::testing::Test {
    LogCapture log;
    TempFolder folder;
};

constexpr int32_t kInts[] = {0, -1, 1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
// Includes values that == cannot judge: -0.0f equals 0.0f, and a NaN never equals itself.
const float kFloats[] = {
    0.1f, 1.5f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
    std::numeric_limits<float>::lowest(), std::numeric_limits<float>::infinity(),
    std::bit_cast<float>(0x7fc12345u),  // a NaN with a payload
};
// The explicit length 3 keeps the zero byte and the "b" after it, which a plain literal would
// lose. Index 5 is also used as a key below, so keep the order.
const std::string kStrings[] = {"", "2019-01-01 10:10:10", "宝石 보석", std::string("a\0b", 3), std::string(10000, 'x'),
                                "'); DROP TABLE settings; --"};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveAReopenBitForBit) {
    {
        SettingsStore store(folder.file());
        ASSERT_TRUE(store.persistent());
        for (size_t i = 0; i < std::size(kInts); ++i) EXPECT_TRUE(store.setInt("i" + std::to_string(i), kInts[i]));
        for (size_t i = 0; i < std::size(kFloats); ++i) EXPECT_TRUE(store.setFloat("f" + std::to_string(i), kFloats[i]));
        for (size_t i = 0; i < std::size(kStrings); ++i) EXPECT_TRUE(store.setString("s" + std::to_string(i), kStrings[i]));
        EXPECT_TRUE(store.setString(kStrings[5], "keys are bound, never spliced into SQL"));
    }
    SettingsStore store(folder.file());
    // The default 7 is not in kInts, nor 7.0f in kFloats or "?" in kStrings, so a key missing from
    // the file fails here.
    for (size_t i = 0; i < std::size(kInts); ++i) EXPECT_EQ(store.getInt("i" + std::to_string(i), 7), kInts[i]);
    for (size_t i = 0; i < std::size(kFloats); ++i)
        EXPECT_EQ(bits(store.getFloat("f" + std::to_string(i), 7.0f)), bits(kFloats[i])) << "float " << i;
    for (size_t i = 0; i < std::size(kStrings); ++i) EXPECT_EQ(store.getString("s" + std::to_string(i), "?"), kStrings[i]);
    EXPECT_EQ(store.getString(kStrings[5]), "keys are bound, never spliced into SQL");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(SettingsStoreTest, TheLastWriteOfAKeyWinsAcrossAReopen) {
    {
        SettingsStore store(folder.file());
        store.setInt("gas", 10);
        store.setInt("gas", 250);
        store.setFloat("weizhi", 0.25f);
        store.setInt("weizhi", 3);  // the writer decides the type
    }
    SettingsStore store(folder.file());
    EXPECT_EQ(store.getInt("gas"), 250);
    EXPECT_EQ(store.getInt("weizhi"), 3);
    // The int 3 replaced the float 0.25 under this key, so a float read finds neither and returns
    // its default.
    EXPECT_EQ(store.getFloat("weizhi", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, AKeyStoredAsAnotherTypeReadsAsTheDefaultBeforeAndAfterAReopen) {
    // Run on the store that wrote the values and on a reopened one, so memory and file must agree
    // about types.
    auto check = [](const SettingsStore& s) {
        EXPECT_EQ(s.getFloat("gas", 2.5f), 2.5f);
        EXPECT_EQ(s.getString("gas", "none"), "none");
        EXPECT_EQ(s.getInt("caozuolingmingdu", -4), -4);
        EXPECT_EQ(s.getString("caozuolingmingdu"), "");
        EXPECT_EQ(s.getInt("giftTime", 9), 9);
        EXPECT_EQ(s.getFloat("giftTime"), 0.0f);
        // and the stored values are untouched by those reads
        EXPECT_EQ(s.getInt("gas"), 40);
        EXPECT_EQ(s.getFloat("caozuolingmingdu"), 1.5f);
        EXPECT_EQ(s.getString("giftTime"), "2019-01-01 10:10:10");
    };
    {
        SettingsStore store(folder.file());
        store.setInt("gas", 40);
        store.setFloat("caozuolingmingdu", 1.5f);
        store.setString("giftTime", "2019-01-01 10:10:10");
        check(store);
    }
    check(SettingsStore(folder.file()));
}

TEST_F(SettingsStoreTest, KeysNeverWrittenGiveTheReadersDefaultAndCaseMatters) {
    SettingsStore store(folder.file());
    store.setInt("locker7", 1);
    // Neither a key differing only in case nor a prefix of a stored key may match.
    EXPECT_EQ(store.getInt("Locker7", 5), 5);
    EXPECT_EQ(store.getInt("locker", 5), 5);
    EXPECT_EQ(store.getInt("nandu"), 0);
    EXPECT_EQ(store.getFloat("weizhi"), 0.0f);
    EXPECT_EQ(store.getString("giftTime"), "");
}

TEST_F(SettingsStoreTest, AStoreWithoutAFileKeepsValuesInMemoryAndItsWritesSucceed) {
    SettingsStore store;
    EXPECT_FALSE(store.persistent());
    // Without a file, true means the value was taken in memory.
    EXPECT_TRUE(store.setInt("gas", 3));
    EXPECT_TRUE(store.setString("giftTime", "x"));
    EXPECT_EQ(store.getInt("gas"), 3);
    EXPECT_EQ(store.getString("giftTime"), "x");
    SettingsStore::Batch batch(store);
    EXPECT_TRUE(store.setInt("gas", 4));
    EXPECT_TRUE(batch.commit());
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(SettingsStoreTest, TheFileIsMadeWithItsMissingFolders) {
    const auto file = folder.path() / "a" / "b" / "settings.db";
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.setInt("gas", 1));
    }
    EXPECT_EQ(SettingsStore(file).getInt("gas"), 1);
}

// Restores the variable when the scope ends, so later tests see the environment they started with.
class Environment {
public:
    explicit Environment(const char* name) : name_(name) {
        // Copied, because a later setenv may invalidate the pointer from getenv.
        if (const char* v = std::getenv(name)) saved_ = v;
    }
    ~Environment() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }
    void set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }

private:
    // Not copied, so the name must outlive this object; the callers pass literals.
    const char* name_;
    // Empty when the variable was unset, which differs from holding "": the first is unset again,
    // the second set back to "".
    std::optional<std::string> saved_;
};

TEST(SettingsLocation, TheDataHomeIsXdgDataHomeOrTheHomesLocalShare) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg"},
        {nullptr, "/home/p", "/home/p/.local/share"},
        {"", "/home/p", "/home/p/.local/share"},
        {"relative/dir", "/home/p", "/home/p/.local/share"},  // a relative one is ignored
        {nullptr, nullptr, ""},
    };
    Environment xdg("XDG_DATA_HOME");
    Environment home("HOME");
    for (const Case& c : cases) {
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(SettingsStore::dataHome(), fs::path(c.folder)) << (c.xdg ? c.xdg : "(unset)");
    }
    EXPECT_EQ(SettingsStore::fileIn("/data/xdg/corvane"), fs::path("/data/xdg/corvane/settings.db"));
    // No folder gives no path, not a bare "settings.db" that would land in the working directory.
    EXPECT_EQ(SettingsStore::fileIn(""), fs::path());
}

}  // namespace
