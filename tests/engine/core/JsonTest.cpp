/*
 * Checks how strings and numbers are turned into JSON text, including control characters and
 * values JSON cannot write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Json.h"

namespace {

TEST(Json, StringsEscapeQuotesBackslashesAndEveryControlCharacter) {
    EXPECT_EQ(eng::json::string("plain 点击开始"), "\"plain 点击开始\"") << "UTF-8 passes untouched";
    EXPECT_EQ(eng::json::string("a \"b\" \\c"), R"("a \"b\" \\c")");
    EXPECT_EQ(eng::json::string("line\nnext\r\ttab"), R"("line\nnext\r\ttab")") << "a line feed is no blank";
    // The length 3 is given because the zero byte would otherwise end the string early.
    EXPECT_EQ(eng::json::string(std::string("\x01\x1f\0", 3)), R"("\u0001\u001f\u0000")");
}

TEST(Json, NumbersAreTheShortestTextThatReadsBackTheSame) {
    EXPECT_EQ(eng::json::number(0.1f), "0.1");
    EXPECT_EQ(eng::json::number(1.5f), "1.5");
    EXPECT_EQ(eng::json::number(0.7999999523162841796875f), "0.79999995");
    EXPECT_EQ(eng::json::number(2.0), "2");
    // JSON has no way to write NaN or infinity, so both become null.
    EXPECT_EQ(eng::json::number(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(eng::json::number(-std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
