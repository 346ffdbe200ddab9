/*
 * Checks that writes made under a SettingsStore::Batch reach the file together or not at all. One
 * store does the writing while a second, opened on the same file, shows what has really been
 * committed. Batches end by commit(), by leaving their scope or by the death of a forked child
 * process, and nested ones hand their writes to the outermost.
 */
#include <gtest/gtest.h>

#include "engine/settings/SettingsStore.h"
#include "tests/engine/settings/SettingsTestSupport.h"

using eng::SettingsStore;
using namespace settings_test;

namespace {

// storedInt() opens a new store for each question and gives -1 for a key that the file does not
// hold yet.
struct SettingsBatchTest : ::testing::Test {
    LogCapture log;
    TempFolder folder;
    // What a second copy of the game would find in the file right now.
    int32_t storedInt(std::string_view key) { return SettingsStore(folder.file()).getInt(key, -1); }
};

TEST_F(SettingsBatchTest, ABatchsWritesShowAtOnceInMemoryAndReachTheFileTogetherAtCommit) {
    SettingsStore store(folder.file());
    // Written before the batch opens, so 500 is in the file at once and is what the second store
    // sees until the commit.
    store.setInt("gas", 500);
    SettingsStore::Batch sale(store);
    EXPECT_TRUE(store.setInt("gas", 200));
    EXPECT_TRUE(store.setInt("locker7", 1));
    EXPECT_EQ(store.getInt("gas"), 200);
    EXPECT_EQ(storedInt("gas"), 500);
    EXPECT_EQ(storedInt("locker7"), -1);
    EXPECT_TRUE(sale.commit());
    EXPECT_EQ(storedInt("gas"), 200);
    EXPECT_EQ(storedInt("locker7"), 1);
    EXPECT_TRUE(sale.commit()) << "a second commit repeats the answer";
}

TEST_F(SettingsBatchTest, ABatchCommitsWhenItsScopeEnds) {
    SettingsStore store(folder.file());
    {
        SettingsStore::Batch batch(store);
        store.setInt("gas", 3);
        store.setString("giftTime", "2020-02-02 02:02:02");
    }
    EXPECT_EQ(storedInt("gas"), 3);
    EXPECT_EQ(SettingsStore(folder.file()).getString("giftTime"), "2020-02-02 02:02:02");
}

TEST_F(SettingsBatchTest, ANestedBatchJoinsTheOuterOneWhichAloneCommits) {
    SettingsStore store(folder.file());
    SettingsStore::Batch outer(store);
    store.setInt("gas", 1);
    {
        SettingsStore::Batch inner(store);
        store.setInt("numfh", 2);
        // True here means that the inner batch has joined the outer one; the file still lacks
        // `numfh`.
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_EQ(storedInt("numfh"), -1) << "the inner batch's end does not commit";
    store.setInt("locker15", 1);
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(storedInt("gas"), 1);
    EXPECT_EQ(storedInt("numfh"), 2);
    EXPECT_EQ(storedInt("locker15"), 1);
    // `outer` is still in scope, but its commit has ended it as a batch.
    EXPECT_TRUE(store.setInt("gas", 5)) << "after the batch, writes stand alone again";
    EXPECT_EQ(storedInt("gas"), 5);
}

// The child sells ship 7 for 300 of its 500 gems and is killed at the point each case names.
TEST_F(SettingsBatchTest, AProcessKilledAroundABatchLeavesAllOfItOrNone) {
    struct Case {
        const char* name;
        // Runs in the child. `killHere` never returns, so no statement or destructor after it is
        // executed.
        void (*sale)(SettingsStore& store, const std::function<void()>& killHere);
        bool sold;
    };
    const Case cases[] = {
        {"killed after half of the batch",
         [](SettingsStore& s, const std::function<void()>& killHere) {
             SettingsStore::Batch sale(s);
             s.setInt("gas", 200);
             killHere();
             s.setInt("locker7", 1);
         },
         false},
        {"killed after a nested batch ended inside the open outer one",
         [](SettingsStore& s, const std::function<void()>& killHere) {
             SettingsStore::Batch sale(s);
             {
                 SettingsStore::Batch pay(s);
                 s.setInt("gas", 200);
                 s.setInt("locker7", 1);
             }
             killHere();
         },
         false},
        {"killed after the batch committed, without closing the store",
         [](SettingsStore& s, const std::function<void()>& killHere) {
             {
                 // The inner scope ends the batch, and so commits it, before the kill.
                 SettingsStore::Batch sale(s);
                 s.setInt("gas", 200);
                 s.setInt("locker7", 1);
             }
             killHere();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        ASSERT_TRUE(killChildWhenReached([&](const std::function<void()>& killHere) {
            // The store is opened inside the child because an SQLite connection must not be
            // carried across a fork.
            SettingsStore store(here.file());
            store.setInt("gas", 500);
            c.sale(store, killHere);
        }));
        SettingsStore after(here.file());
        EXPECT_TRUE(after.persistent());
        // Both values have to agree: 200 with 1 or 500 with 0. A pair such as 200 with 0 would be
        // half a sale. The 0 is getInt's default for a key never written.
        EXPECT_EQ(after.getInt("gas"), c.sold ? 200 : 500);
        EXPECT_EQ(after.getInt("locker7"), c.sold ? 1 : 0);
        EXPECT_TRUE(movedAside(here.path()).empty()) << "a killed writer does not damage the file";
    }
}

}  // namespace
