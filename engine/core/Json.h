#pragma once
// JSON as the headless runner prints it and the tests read it back: documents are nlohmann-json
// values, written by write() in one compact line.
//
// - Objects keep the order their keys were added in, so the printed state lists the global state's
//   fields in their declared order.
// - Numbers are the shortest text that reads back as the same number: a float goes in through
//   number(float), so that 0.1f prints as 0.1 and not as the double it widens to; an integral value
//   prints without a fraction (2, not 2.0); a value that is not finite prints as null.
// - Strings escape quote, backslash and every control character (\n, \r, \t by their short forms),
//   so a text with a line feed stays on one line. A stored text that is not valid UTF-8 is written
//   with U+FFFD in place of each bad sequence, never raw: the output is always valid JSON.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng::json {

using Value = nlohmann::ordered_json;

// The float's own shortest digits, held as the double that those digits read as.
Value number(float v);

std::string write(const Value& v);
void append(std::string& out, const Value& v);

// Reads a whole document; a discarded value (is_discarded()) when the text is not JSON.
Value parse(std::string_view text);

}  // namespace eng::json
