#pragma once
// Pieces of JSON text, for the state that the headless runner prints. Strings are escaped in
// full: quote and backslash, \n, \r and \t by their short forms, every other control character
// as \u00XX, so a text with a line feed in it stays on one line and reads back the same.
#include <string>
#include <string_view>

namespace eng::json {

void appendString(std::string& out, std::string_view s);
std::string string(std::string_view s);
// The shortest text that reads back as the same number; null for one that is not finite.
std::string number(float v);
std::string number(double v);

}  // namespace eng::json
