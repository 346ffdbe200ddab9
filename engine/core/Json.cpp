/*
 * Turns JSON values into compact text and text back into values. A float first passes through
 * number(), which picks a double whose shortest digits match the float's own; append() then walks
 * the tree recursively, adding to one shared string, and prints those same digits. Nothing here
 * keeps state between calls.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng::json {

namespace {

template <class T>
void appendShortest(std::string& out, T v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    out.append(buf.data(), ec == std::errc() ? end : buf.data());
}

// The library's own writer escapes strings and replaces bad UTF-8; its numbers are not always the
// shortest round-trip form, which is why write() puts numbers down itself.
void appendString(std::string& out, const std::string& s) {
    out += Value(s).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

// Goes through text because plain widening keeps the float's rounding error: 0.1f would become
// 0.10000000149011612, while its digits "0.1" read back as the double 0.1. strtod needs the
// terminator written after the digits.
Value number(float v) {
    if (!std::isfinite(v)) return nullptr;
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    *end = '\0';
    return std::strtod(buf.data(), nullptr);
}

void append(std::string& out, const Value& v) {
    switch (v.type()) {
        case Value::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.items()) {
                if (!first) out += ',';
                first = false;
                appendString(out, key);
                out += ':';
                append(out, item);
            }
            out += '}';
            break;
        }
        case Value::value_t::array: {
            out += '[';
            for (size_t i = 0; i < v.size(); ++i) {
                if (i > 0) out += ',';
                append(out, v[i]);
            }
            out += ']';
            break;
        }
        case Value::value_t::string: appendString(out, v.get_ref<const std::string&>()); break;
        case Value::value_t::number_float: appendShortest(out, v.get<double>()); break;
        case Value::value_t::number_integer: out += std::to_string(v.get<int64_t>()); break;
        case Value::value_t::number_unsigned: out += std::to_string(v.get<uint64_t>()); break;
        case Value::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        // Null lands here, and so does a discarded value from a failed parse().
        default: out += "null"; break;
    }
}

std::string write(const Value& v) {
    std::string out;
    append(out, v);
    return out;
}

// The false turns exceptions off, so callers must check is_discarded().
Value parse(std::string_view text) { return Value::parse(text, nullptr, false); }

}  // namespace eng::json
