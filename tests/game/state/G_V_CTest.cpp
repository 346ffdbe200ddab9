/*
 * Checks the static game state in G_V_C: its starting values, the choice of ad identifiers by
 * platform, and the reset to defaults. A global environment takes a snapshot of the fields and of
 * their JSON before the first test, and the reset test compares against it. The statics outlive
 * engines and components, so the fixtures reset them before and after a test. Snapshot, change and
 * comparison are all expanded from G_V_CFields.def, so a new entry of a type handled here is
 * covered without further edits.
 */
#include "game/state/G_V_C.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/settings/Prefs.h"
#include "game/state/StateFields.h"
#include "tests/engine/support/LogCapture.h"

namespace game {
namespace {

// Every field of the global state, copied from the same list that declares them.
struct AllFields {
// Each member is initialised from the static of the same name, so constructing an AllFields takes
// the copy. Both macros are defined again further down with no #undef in between, which relies on
// the list undefining them after use.
#define GVC_SCALAR(type, name, init, ...) type name = G_V_C::name;
#define GVC_HELD(type, name, init) type name = G_V_C::name;
#include "game/state/G_V_CFields.def"
};

// The state as the process started, taken before any test could change it.
std::string gStartJson;
// Empty until the environment fills it: a plain AllFields would copy the statics during static
// initialisation, when those of another translation unit may not have their values yet.
std::optional<AllFields> gStart;

class StartSnapshot : public ::testing::Environment {
public:
    void SetUp() override {
        gStartJson = stateJson();
        gStart.emplace();
    }
};
// The initialiser runs before main, which registers the environment in time for its SetUp to
// precede the first test. GoogleTest takes ownership of the object, so it must not be deleted
// here.
const auto* const gSnapshot = ::testing::AddGlobalTestEnvironment(new StartSnapshot);

class GlobalState : public ::testing::Test {
protected:
    void SetUp() override { G_V_C::resetToDefaults(); }
    void TearDown() override { G_V_C::resetToDefaults(); }
};

TEST_F(GlobalState, BeforeAnyBattleTheCountersHoldTheirPreBattleValues) {
    EXPECT_EQ(G_V_C::reviveNum, 2);
    EXPECT_EQ(G_V_C::enemyLevel, 10);
    EXPECT_EQ(G_V_C::skillRate, 2.0f);
    EXPECT_EQ(G_V_C::mpTotal, 0.0f);
    EXPECT_EQ(G_V_C::waveCount, 1);
    EXPECT_EQ(G_V_C::equiment1Lv, 1);
    EXPECT_EQ(G_V_C::equiment3Lv, 1);
    EXPECT_EQ(G_V_C::DropG, 1);
    EXPECT_EQ(G_V_C::DropI, 1.0f);
    EXPECT_EQ(G_V_C::scoreLv, 5);
    EXPECT_EQ(G_V_C::hongbao, 1);
    EXPECT_TRUE(G_V_C::isSound);
    EXPECT_TRUE(G_V_C::mainGift);
    EXPECT_FALSE(G_V_C::isShoot);
}

TEST_F(GlobalState, HitPointsAndControlModeAreFloatsThatCompareExactly) {
    EXPECT_EQ(G_V_C::CharacterHp, 1.0f);
    EXPECT_EQ(G_V_C::caozuoLingmingdu, 1.0f);
    G_V_C::CharacterHp = 2.0f;
    // 2.0 and 1.5 have exact binary forms, so == holds after a plain assignment.
    EXPECT_TRUE(G_V_C::CharacterHp == 2.0f);
    G_V_C::caozuoLingmingdu = 1.5f;
    EXPECT_TRUE(G_V_C::caozuoLingmingdu == 1.5f);
}

TEST_F(GlobalState, GiftTimeDefaultHasBlanksAroundTheHyphens) {
    EXPECT_EQ(G_V_C::timeGift, "2019 - 01 - 01 10:10:10");
}

TEST_F(GlobalState, UnlockPricesByShipId) {
    // The index is the ship id, from 0 to 21, so an entry added or dropped in the middle would
    // shift the prices of the ships after it. Ids 0, 15, 16, 17 and 20 hold 0.
    const std::vector<int32_t> expected = {0,     500,   2000,   3000,   5000, 10000, 16000, 20000,
                                           28000, 40000, 60000,  80000,  99999, 120000, 150000, 0,
                                           0,     0,     220000, 350000, 0,    880000};
    EXPECT_EQ(G_V_C::lockGemPay, expected);
    EXPECT_EQ(G_V_C::lockGemPay[12], 99999) << "ship 12 costs 99999, not 100000";
    EXPECT_EQ(G_V_C::lockGemPay[19], 350000) << "ship 19 has a price but no ship";
}

TEST_F(GlobalState, ArraysAndReferencesStartEmpty) {
    // Parentheses matter here: they make 22 zeros, one for each ship id, while braces would make a
    // vector of the two elements 22 and 0.
    EXPECT_EQ(G_V_C::lockCharacter, std::vector<int32_t>(22, 0));
    EXPECT_TRUE(G_V_C::attr_ATT.empty());
    EXPECT_TRUE(G_V_C::attr_SPE.empty());
    EXPECT_TRUE(G_V_C::attr_EP.empty());
    EXPECT_TRUE(G_V_C::hongbao2019.empty());
    EXPECT_FALSE(G_V_C::adAppId.has_value());
    EXPECT_FALSE(G_V_C::adVideoId.has_value());
    EXPECT_FALSE(G_V_C::adInterstitialId.has_value());
    EXPECT_FALSE(G_V_C::gameObjCharacter.alive());
    EXPECT_EQ(G_V_C::_instance.get(), nullptr);
}

TEST(PlatformFlag, OnlyTheIPhonePlayerIsOne) {
    EXPECT_EQ(G_V_C::pingTaiFor(eng::PlatformKind::Android), 0);
    EXPECT_EQ(G_V_C::pingTaiFor(eng::PlatformKind::IPhone), 1);
    EXPECT_EQ(G_V_C::pingTaiFor(eng::PlatformKind::Desktop), 0);
}

// prefix of 11 lower-case letters and hyphens, 16-digit publisher, separator, 10-digit number
void expectIdentifierForm(const std::string& id, char separator, const std::string& publisher) {
    // The length is 11 + 16 + 1 + 10 = 38. A wrong length leaves this helper at once, which keeps
    // the fixed offsets below inside the string; the calling test carries on.
    ASSERT_EQ(id.size(), 38u) << id;
    EXPECT_TRUE(std::all_of(id.begin(), id.begin() + 11, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }));
    // isdigit is defined for unsigned char values and EOF, so a negative char has to be converted
    // first.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    EXPECT_TRUE(std::all_of(id.begin() + 11, id.begin() + 27, isDigit));
    EXPECT_EQ(id[27], separator);
    EXPECT_TRUE(std::all_of(id.begin() + 28, id.end(), isDigit));
    EXPECT_EQ(id.substr(0, 27), publisher) << "one prefix and publisher number for all six";
}

TEST(AdIdentifiers, BothBuiltInSetsHaveTheNetworksFormAndShareOnePublisher) {
    const AdIdentifiers android = G_V_C::builtInAdIdentifiers(0);
    const AdIdentifiers iphone = G_V_C::builtInAdIdentifiers(1);
    // The first 11 + 16 = 27 characters of one identifier serve as the expected text for all six,
    // so the number need not be written out here.
    const std::string publisher = android.appId.substr(0, 27);
    for (const AdIdentifiers* set : {&android, &iphone}) {
        expectIdentifierForm(set->appId, '~', publisher);
        expectIdentifierForm(set->videoId, '/', publisher);
        expectIdentifierForm(set->interstitialId, '/', publisher);
    }
    EXPECT_NE(android.appId, iphone.appId);
    EXPECT_NE(android.videoId, iphone.videoId);
    EXPECT_NE(android.interstitialId, iphone.interstitialId);
    EXPECT_NE(android.videoId, android.interstitialId);
}

TEST_F(GlobalState, PickingIdentifiersFollowsThePlatformFlag) {
    G_V_C::pingTai = 1;
    G_V_C::pickAdIdentifiers();
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(1).appId);
    EXPECT_EQ(G_V_C::adVideoId, G_V_C::builtInAdIdentifiers(1).videoId);
    EXPECT_EQ(G_V_C::adInterstitialId, G_V_C::builtInAdIdentifiers(1).interstitialId);
    G_V_C::pingTai = 0;
    G_V_C::pickAdIdentifiers();
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(0).appId);
    G_V_C::pingTai = 5;
    G_V_C::pickAdIdentifiers();
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(0).appId) << "an unknown flag picks nothing";
}

class GlobalStateComponent : public GlobalState {
protected:
    // Members are destroyed in reverse order, so the capture is still in place for anything the
    // engine logs while it shuts down.
    testing_support::LogCapture log_;
    eng::Engine engine_;
};

TEST_F(GlobalStateComponent, CreatedOnTheDesktopItPicksTheAndroidIdentifiersAndStartsAsTheInstance) {
    // Starts from the other platform's flag, so that the 0 below shows that creating the component
    // sets it.
    G_V_C::pingTai = 1;
    eng::GameObject* holder = engine_.createObject("GlobalState");
    auto* gvc = holder->addComponent<G_V_C>();

    EXPECT_EQ(G_V_C::pingTai, 0);
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(0).appId);
    EXPECT_EQ(G_V_C::adVideoId, G_V_C::builtInAdIdentifiers(0).videoId);
    EXPECT_EQ(G_V_C::adInterstitialId, G_V_C::builtInAdIdentifiers(0).interstitialId);
    EXPECT_EQ(G_V_C::_instance.get(), nullptr) << "recorded when it starts, not when created";

    engine_.step();
    EXPECT_EQ(G_V_C::_instance.get(), gvc);

    engine_.destroy(holder);
    engine_.step();
    EXPECT_EQ(G_V_C::_instance.get(), nullptr) << "a destroyed instance reads as gone";
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(0).appId) << "the static state outlives it";
}

// Gives any field a value that differs from the one it has; handles get live ones.
struct ChangeValue {
    // The handles are empty in the snapshot, so they need a live object and a live instance to
    // differ from it.
    eng::GameObject* liveObject;
    G_V_C* liveInstance;

    // The field's type picks the overload, and non-const references rule out conversions: a listed
    // field of a type not handled here fails to compile instead of being skipped.
    void operator()(int32_t& v) const { v -= 77; }
    void operator()(float& v) const { v -= 7.25f; }
    void operator()(bool& v) const { v = !v; }
    void operator()(std::string& v) const { v += " changed"; }
    void operator()(std::optional<std::string>& v) const { v = v.value_or("") + " changed"; }
    // One more element changes the length, so the vector differs whatever it held. The constant 7
    // fits integer and float elements exactly, which the braces require.
    template <class T>
    void operator()(std::vector<T>& v) const { v.push_back(T{7}); }
    void operator()(eng::ObjRef& v) const { v = liveObject; }
    void operator()(eng::Ref<G_V_C>& v) const { v = liveInstance; }
};

TEST_F(GlobalStateComponent, ResetPutsEveryFieldBackToItsValueAtProcessStart) {
    // The comparisons below dereference the snapshot, so the test stops here if the environment
    // did not fill it.
    ASSERT_TRUE(gStart.has_value());
    eng::GameObject* holder = engine_.createObject("GlobalState");
    const ChangeValue change{holder, holder->addComponent<G_V_C>()};
// Both kinds of field go through one macro; GVC_HELD can be defined second because it is looked up
// when the list is expanded. The check after each change keeps the later comparison meaningful: a
// field that had not changed would pass it even without a reset.
#define GVC_SCALAR(type, name, init, ...) GVC_HELD(type, name, init)
#define GVC_HELD(type, name, init) \
    change(G_V_C::name);           \
    EXPECT_FALSE(G_V_C::name == gStart->name) << #name " did not change";
#include "game/state/G_V_CFields.def"
    ASSERT_NE(stateJson(), gStartJson);

    G_V_C::resetToDefaults();

#define GVC_SCALAR(type, name, init, ...) GVC_HELD(type, name, init)
#define GVC_HELD(type, name, init) EXPECT_TRUE(G_V_C::name == gStart->name) << #name;
#include "game/state/G_V_CFields.def"
    // The JSON leaves out the ad identifiers, so it adds to the comparison field by field and
    // cannot replace it.
    EXPECT_EQ(stateJson(), gStartJson);
    EXPECT_EQ(G_V_C::lockGemPay[12], 99999);
}

TEST_F(GlobalStateComponent, AdIdentifiersAreNeverLogged) {
    engine_.createObject("GlobalState")->addComponent<G_V_C>();
    engine_.step();
    // These are the 16 digits after the 11-character prefix. All six identifiers contain them, so
    // one search per line finds any of them.
    const std::string publisher = G_V_C::builtInAdIdentifiers(0).appId.substr(11, 16);
    for (const std::string& line : log_.lines) EXPECT_EQ(line.find(publisher), std::string::npos) << line;
}

TEST_F(GlobalStateComponent, ADeploymentMayReplaceTheBuiltInIdentifiers) {
    eng::SettingsStore deployment;
    eng::SettingsStore* previous = eng::Prefs::install(&deployment);
    const std::string ownUnit = "rv-ads-pub-1111222233334444/5555666677";
    ASSERT_TRUE(eng::Prefs::setString("deploy.adVideoId.android", ownUnit));

    // The identifiers are picked while the component is created, so the replacement has to be in
    // the store by now; no engine step is needed.
    engine_.createObject("GlobalState")->addComponent<G_V_C>();
    // Prefs was given a pointer to a local store, so the earlier one goes back before that store
    // leaves scope.
    eng::Prefs::install(previous);

    EXPECT_EQ(G_V_C::adVideoId, ownUnit);
    EXPECT_EQ(G_V_C::adAppId, G_V_C::builtInAdIdentifiers(0).appId) << "the others keep the built-in values";
    EXPECT_EQ(G_V_C::adInterstitialId, G_V_C::builtInAdIdentifiers(0).interstitialId);
}

TEST_F(GlobalStateComponent, SceneLoadsResetNothing) {
    engine_.registerScene("Other", [](eng::Engine& e) { e.createObject("empty"); });
    G_V_C::gasV = 1234;
    G_V_C::enemyLevel = 17;
    engine_.loadScene("Other");
    engine_.step();
    // Shows that the scene did change; otherwise the values below would be kept for the wrong
    // reason.
    ASSERT_EQ(engine_.activeScene(), "Other");
    EXPECT_EQ(G_V_C::gasV, 1234);
    EXPECT_EQ(G_V_C::enemyLevel, 17);
}

}  // namespace
}  // namespace game
