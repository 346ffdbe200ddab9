/*
 * Turns single values into JSON text. appendString adds to the caller's buffer, and both number
 * overloads share one template, so 0.1f comes out as 0.1.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace eng::json {

namespace {

template <class T>
std::string shortest(T v) {
    // JSON has no spelling for infinity or NaN, which to_chars would write as inf or nan.
    if (!std::isfinite(v)) return "null";
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : "null";
}

}  // namespace

void appendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : s) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character below.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    // Byte 0x1f gives 1, then f.
                    out += kHex[u >> 4];
                    out += kHex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string string(std::string_view s) {
    std::string out;
    appendString(out, s);
    return out;
}

std::string number(float v) { return shortest(v); }
std::string number(double v) { return shortest(v); }

}  // namespace eng::json
