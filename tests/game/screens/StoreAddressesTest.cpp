// The follow button's store addresses: which page each platform and language opens, and a
// deployment's own hosts and ids in place of the placeholders.
#include <gtest/gtest.h>

#include "engine/settings/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "game/screens/StoreAddresses.h"

namespace {

namespace addr = game::store_addresses;

// Gives each test an empty settings store of its own, so addresses fall back to their placeholders
// unless the test sets them.
class StoreAddresses : public ::testing::Test {
protected:
    // The member store is already constructed when this body runs, so it can be installed here.
    // The store that was in place is kept for the destructor.
    StoreAddresses() { previous_ = eng::Prefs::install(&store); }
    // Runs before the member store is destroyed, so Prefs is not left pointing at a dead object.
    ~StoreAddresses() override { eng::Prefs::install(previous_); }

    eng::SettingsStore store;

private:
    eng::SettingsStore* previous_ = nullptr;
};

TEST_F(StoreAddresses, EachPlatformAndLanguageOpensItsPage) {
    const std::string details = "https://play.example.com/store/apps/details?id=com.example.corvane";
    const std::string review = "https://apps.example.com/cn/app/id1000000000?mt=8&action=write-review";
    struct Case {
        int pingTai, languageNum;
        std::optional<std::string> address;
    };
    // Platform 0 opens the details page, also for the unlisted language 9, except that language 1
    // gets the address passed in. Platform 1 opens the review page for both languages tried. Other
    // platforms give no address, even with language 1.
    const Case cases[] = {
        {0, 0, details}, {0, 1, "https://layout.example/page"}, {0, 2, details}, {0, 4, details}, {0, 9, details},
        {1, 0, review},  {1, 1, review},                       {2, 0, std::nullopt}, {-1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addr::followAddress(c.pingTai, c.languageNum, "https://layout.example/page"), c.address)
            << c.pingTai << "/" << c.languageNum;
}

// Hosts and ids are stored bare and the functions add the path around them: the store id 42
// becomes id42. The China page is stored and returned as a whole address.
TEST_F(StoreAddresses, ADeploymentSetsTheHostsAndIds) {
    eng::Prefs::setString(addr::kAndroidHostKey, "https://store.test");
    eng::Prefs::setString(addr::kPackageIdKey, "org.test.game");
    eng::Prefs::setString(addr::kIPhoneHostKey, "https://apps.test");
    eng::Prefs::setString(addr::kStoreIdKey, "42");
    eng::Prefs::setString(addr::kChinaPageKey, "https://cn.test/x");
    EXPECT_EQ(addr::androidDetailsPage(), "https://store.test/store/apps/details?id=org.test.game");
    EXPECT_EQ(addr::iPhoneReviewPage(), "https://apps.test/cn/app/id42?mt=8&action=write-review");
    EXPECT_EQ(addr::chinaPage(), "https://cn.test/x");
}

}  // namespace
