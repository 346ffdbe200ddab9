#include "game/state/StateFields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/state/G_V_C.h"

namespace game {
namespace {

std::string toText(int32_t v) { return std::to_string(v); }
std::string toText(bool v) { return v ? "true" : "false"; }
std::string toText(const std::string& v) { return v; }
std::string toText(float v) {
    // Shortest text that reads back as the same float.
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

template <class Number>
bool parseWhole(std::string_view text, Number& out) {
    Number v{};
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || text.empty()) return false;
    out = v;
    return true;
}

bool fromText(std::string_view text, int32_t& out) { return parseWhole(text, out); }
bool fromText(std::string_view text, float& out) {
    float v = 0.0f;
    if (!parseWhole(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}
bool fromText(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}
bool fromText(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}

template <class T>
constexpr FieldType typeOf() {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>);
    if constexpr (std::is_same_v<T, int32_t>) return FieldType::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
    else if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
    else return FieldType::String;
}

template <auto* Field>
std::string getField() {
    return toText(*Field);
}

template <auto* Field>
bool setField(std::string_view text) {
    return fromText(text, *Field);
}

template <auto* Field>
constexpr FieldInfo field(const char* name) {
    using T = std::remove_pointer_t<decltype(Field)>;
    return {name, typeOf<T>(), &getField<Field>, &setField<Field>};
}

// The name is the field's own, so a field can never be listed under another's name.
constexpr std::array kFields = {
#define GVC_SCALAR(type, name, init, ...) field<&G_V_C::name>(#name),
#define GVC_HELD(type, name, init)
#include "game/state/G_V_CFields.def"
};

}  // namespace

std::span<const FieldInfo> stateFields() { return kFields; }

const FieldInfo* findStateField(std::string_view name) {
    for (const FieldInfo& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

bool applyStateAssignment(std::string_view assignment) {
    const size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        eng::log::warn(eng::str("state: \"", assignment, "\" is not FIELD=VALUE"));
        return false;
    }
    const std::string_view name = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    const FieldInfo* f = findStateField(name);
    if (!f) {
        eng::log::warn(eng::str("state: no field named \"", name, "\""));
        return false;
    }
    if (!f->set(value)) {
        eng::log::warn(eng::str("state: \"", value, "\" is not a value for ", name, "; it stays ", f->get()));
        return false;
    }
    return true;
}

std::string stateJson() {
    std::string out = "{";
    for (const FieldInfo& f : kFields) {
        if (out.size() > 1) out += ',';
        eng::json::appendString(out, f.name);
        out += ':';
        if (f.type == FieldType::String) {
            eng::json::appendString(out, f.get());
        } else {
            out += f.get();
        }
    }
    out += '}';
    return out;
}

}  // namespace game
