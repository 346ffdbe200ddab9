/*
 * Checks the table that exposes static fields of G_V_C by name and as text. An entry's get prints
 * the field, and its set parses text into it or returns false and leaves the field alone. Tests
 * reach entries through findStateField, through applyStateAssignment for name=value strings, and
 * through stateJson for the whole table, and then compare with the statics themselves. Those are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "game/state/StateFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/state/G_V_C.h"
#include "tests/engine/support/LogCapture.h"

namespace game {
namespace {

class StateFieldTable : public ::testing::Test {
protected:
    void SetUp() override { G_V_C::resetToDefaults(); }
    void TearDown() override { G_V_C::resetToDefaults(); }
    testing_support::LogCapture log_;
};

TEST_F(StateFieldTable, EveryFieldReadsBackWhatItsTextSets) {
    for (const FieldInfo& f : stateFields()) {
        // Whatever get prints has to be accepted by set and print the same again, for each type in
        // the table.
        const std::string before = f.get();
        ASSERT_TRUE(f.set(before)) << f.name << " = " << before;
        EXPECT_EQ(f.get(), before) << f.name;
    }
}

TEST_F(StateFieldTable, ValuesReachTheFieldsOfTheSameName) {
    EXPECT_TRUE(findStateField("waveCount")->set("42"));
    EXPECT_EQ(G_V_C::waveCount, 42);
    EXPECT_TRUE(findStateField("CharacterHp")->set("2"));
    EXPECT_EQ(G_V_C::CharacterHp, 2.0f);
    EXPECT_TRUE(findStateField("isSound")->set("false"));
    EXPECT_FALSE(G_V_C::isSound);
    // A bool takes a digit as well as a word, but not just any number: 2 is among the refused
    // cases below.
    EXPECT_TRUE(findStateField("isShoot")->set("1"));
    EXPECT_TRUE(G_V_C::isShoot);
    EXPECT_TRUE(findStateField("timeGift")->set("2020-02-02 02:02:02"));
    EXPECT_EQ(G_V_C::timeGift, "2020-02-02 02:02:02");
}

TEST_F(StateFieldTable, FloatsPrintAsTheShortestTextThatReadsBackExactly) {
    G_V_C::caozuoLingmingdu = 1.5f;
    EXPECT_EQ(findStateField("caozuoLingmingdu")->get(), "1.5");
    G_V_C::skillTime = 0.1f;
    const std::string text = findStateField("skillTime")->get();
    EXPECT_EQ(text, "0.1");
    // Zeroed first, so that the 0.1f found below can only have come from the text. The float
    // nearest to 0.1 is slightly larger than 0.1, but "0.1" is enough to read it back exactly.
    G_V_C::skillTime = 0.0f;
    ASSERT_TRUE(findStateField("skillTime")->set(text));
    EXPECT_EQ(G_V_C::skillTime, 0.1f);
}

TEST_F(StateFieldTable, MalformedValuesAreRefusedAndLeaveTheFieldAlone) {
    struct Case {
        const char* field;
        const char* text;
    };
    // Numbers are read more strictly than CSV cells: the blank in " 5" is enough to refuse it.
    // 2147483648 and -2147483649 lie one step beyond either end of int32_t, and 1e39 is beyond the
    // float range.
    const Case cases[] = {
        {"waveCount", ""},          {"waveCount", "abc"},        {"waveCount", "12abc"},
        {"waveCount", " 5"},        {"waveCount", "1.5"},        {"waveCount", "2147483648"},
        {"waveCount", "-2147483649"}, {"CharacterHp", ""},       {"CharacterHp", "nan"},
        {"CharacterHp", "inf"},     {"CharacterHp", "1.5x"},     {"CharacterHp", "1e39"},
        {"isSound", ""},            {"isSound", "yes"},          {"isSound", "TRUE"},
        {"isSound", "2"},
    };
    for (const Case& c : cases) {
        const FieldInfo* f = findStateField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        const std::string before = f->get();
        EXPECT_FALSE(f->set(c.text)) << c.field << " = \"" << c.text << '"';
        // A number parsed in part, such as the 12 of "12abc", must not have reached the field.
        EXPECT_EQ(f->get(), before) << c.field << " = \"" << c.text << '"';
    }
}

TEST_F(StateFieldTable, AssignmentsSetKnownFieldsAndLogTheRest) {
    EXPECT_TRUE(applyStateAssignment("gasV=500"));
    EXPECT_EQ(G_V_C::gasV, 500);
    EXPECT_TRUE(applyStateAssignment("timeGift=a=b")) << "only the first '=' separates";
    EXPECT_EQ(G_V_C::timeGift, "a=b");
    // With no lines logged so far, the four counted at the end belong to the four refusals: two
    // unknown names, a missing '=' and a value that is no number.
    EXPECT_TRUE(log_.lines.empty());

    EXPECT_FALSE(applyStateAssignment("noSuchField=1"));
    EXPECT_FALSE(applyStateAssignment("gasv=1")) << "names are compared exactly";
    EXPECT_FALSE(applyStateAssignment("gasV"));
    EXPECT_FALSE(applyStateAssignment("gasV=lots"));
    EXPECT_EQ(G_V_C::gasV, 500);
    EXPECT_EQ(log_.lines.size(), 4u);
}

TEST_F(StateFieldTable, NamesAreUniqueAndTheAdIdentifiersAreNotListed) {
    std::set<std::string> names;
    // insert tells in second whether the name was new. A repeated name would leave a lookup by
    // name unable to reach both fields.
    for (const FieldInfo& f : stateFields()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    for (const char* secret : {"adAppId", "adVideoId", "adInterstitialId"}) EXPECT_EQ(findStateField(secret), nullptr);

    // The identifiers are filled in first: while empty they could not appear in the JSON anyway,
    // and the dereference below needs a value.
    G_V_C::pingTai = 0;
    G_V_C::pickAdIdentifiers();
    const std::string json = stateJson();
    EXPECT_EQ(json.find(G_V_C::adAppId->substr(11, 16)), std::string::npos);
}

TEST_F(StateFieldTable, StateJsonQuotesTextsAndEscapesWhatJsonCannotHoldBare) {
    // The text holds a quote, a backslash and a line feed, and each becomes a two-character escape
    // in the JSON.
    G_V_C::timeGift = "say \"hi\"\\\n";
    G_V_C::waveCount = 3;
    G_V_C::isSound = false;
    const std::string json = stateJson();
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    EXPECT_NE(json.find(R"("timeGift":"say \"hi\"\\\n")"), std::string::npos) << json;
    // The comma is part of the search text, so that 3 cannot match the start of 30.
    EXPECT_NE(json.find(R"("waveCount":3,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("isSound":false,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("enemyLevel":10,)"), std::string::npos) << json;
}

}  // namespace
}  // namespace game
