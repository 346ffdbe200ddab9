/*
 * Checks the exact text the JSON writer produces for strings, numbers and objects, and that the
 * parser takes it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Json.h"

namespace {

using eng::json::Value;

std::string text(const std::string& s) { return eng::json::write(Value(s)); }

TEST(Json, StringsEscapeQuotesBackslashesAndEveryControlCharacter) {
    EXPECT_EQ(text("plain 点击开始"), "\"plain 点击开始\"") << "UTF-8 passes untouched";
    EXPECT_EQ(text("a \"b\" \\c"), R"("a \"b\" \\c")");
    EXPECT_EQ(text("line\nnext\r\ttab"), R"("line\nnext\r\ttab")") << "a line feed is no blank";
    // The length is given because the text ends in a zero byte, at which a plain C string would
    // stop.
    EXPECT_EQ(text(std::string("\x01\x1f\0", 3)), R"("\u0001\u001f\u0000")");
}

// A stored text can hold any bytes (a damaged save, a hand-edited settings file): what is printed
// must still be JSON that every reader takes.
TEST(Json, InvalidUtf8IsWrittenAsTheReplacementCharacterNeverRaw) {
    struct Case {
        std::string in;
        const char* out;
    };
    // One replacement stands for a sequence that was valid until it broke off, as E7 82 is. ED
    // cannot be followed by A0, so in ED A0 80 no two bytes belong together and three replacements
    // come out.
    const Case cases[] = {
        {"a\xff" "b", "\"a\xEF\xBF\xBD" "b\""},                 // a byte that never starts a character
        {"\xE7\x82", "\"\xEF\xBF\xBD\""},                        // a character cut short at the end
        {"\xC3\x28", "\"\xEF\xBF\xBD(\""},                       // a lead byte without its follower
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a UTF-16 surrogate
    };
    for (const Case& c : cases) {
        const std::string written = text(c.in);
        EXPECT_EQ(written, c.out);
        // The parser reports bad input by a discarded value, not by throwing.
        EXPECT_FALSE(eng::json::parse(written).is_discarded()) << written;
    }
    Value object = Value::object();
    object["bad\xfe key"] = 1;
    EXPECT_EQ(eng::json::write(object), "{\"bad\xEF\xBF\xBD key\":1}") << "keys too";
}

TEST(Json, NumbersAreTheShortestTextThatReadsBackTheSame) {
    EXPECT_EQ(eng::json::write(eng::json::number(0.1f)), "0.1") << "not the double 0.1f widens to";
    EXPECT_EQ(eng::json::write(eng::json::number(1.5f)), "1.5");
    EXPECT_EQ(eng::json::write(eng::json::number(0.7999999523162841796875f)), "0.79999995");
    EXPECT_EQ(eng::json::write(eng::json::number(1.0085813e-06f)), "1.0085813e-06");
    EXPECT_EQ(eng::json::write(eng::json::number(-0.0f)), "-0");
    EXPECT_EQ(eng::json::write(Value(2.0)), "2") << "integral: no fraction";
    // The shortest form wins even for whole numbers: 1e+05 has five characters, 100000 has six.
    EXPECT_EQ(eng::json::write(Value(100000.0)), "1e+05");
    // JSON has no notation for NaN or infinity, so null takes their place.
    EXPECT_EQ(eng::json::write(eng::json::number(std::numeric_limits<float>::quiet_NaN())), "null");
    EXPECT_EQ(eng::json::write(Value(-std::numeric_limits<double>::infinity())), "null");
}

TEST(Json, ObjectsKeepTheOrderTheirKeysWereAddedInAndReadBack) {
    Value v = Value::object();
    v["zeta"] = 1;
    v["alpha"] = eng::json::number(0.25f);
    v["list"] = {true, nullptr, "x"};
    const std::string written = eng::json::write(v);
    EXPECT_EQ(written, R"({"zeta":1,"alpha":0.25,"list":[true,null,"x"]})");
    // 0.25 is exact in binary, so the number read back equals the one stored.
    EXPECT_EQ(eng::json::parse(written), v);
    EXPECT_TRUE(eng::json::parse("{\"a\":").is_discarded());
}

}  // namespace
