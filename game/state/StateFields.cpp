/*
 * Gives access by name to the static fields of G_V_C, as text and as JSON. A constant table built
 * from the field list holds, for each scalar field, its type, its bounds and a pair of functions
 * instantiated for that one field; lookups, assignments and the JSON dump all go through it.
 * Nothing is copied or cached, so a read shows the live value and an accepted assignment changes
 * the game's state at once. Fields listed as held get no row, so they can be neither set nor
 * dumped here.
 */
#include "game/state/StateFields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

// Writes out only after the whole text has parsed, so "12abc", an empty text or an overflow leaves
// the caller's value untouched.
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

// Without a range of their own, ints and floats stay where no sum or product of two of them
// leaves their type.
constexpr double kIntReach = 1e9;
constexpr double kFloatReach = 1e6;

// Parsed as 64 bits, so 3000000000 is read correctly and then refused by the range. The narrowing
// cast relies on the bounds lying within 32 bits, which a row that gives its own bounds must
// respect.
bool fromText(std::string_view text, int32_t& out, double lowest, double highest) {
    int64_t v = 0;
    if (!parseWhole(text, v) || v < lowest || v > highest) return false;
    out = static_cast<int32_t>(v);
    return true;
}
bool fromText(std::string_view text, float& out, double lowest, double highest) {
    float v = 0.0f;
    // NaN compares false with both bounds and would slip through the range tests, hence isfinite.
    if (!parseWhole(text, v) || !std::isfinite(v) || v < lowest || v > highest) return false;
    out = v;
    return true;
}
// Takes the bounds only so that setField can call every overload alike. The words must be in lower
// case.
bool fromText(std::string_view text, bool& out, double, double) {
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}
bool fromText(std::string_view text, std::string& out, double, double) {
    out.assign(text);
    return true;
}

template <class T>
constexpr FieldType typeOf() {
    // A field of any other type in the scalar list stops the build here instead of getting a wrong
    // type in the table.
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>);
    if constexpr (std::is_same_v<T, int32_t>) return FieldType::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldType::Float;
    else if constexpr (std::is_same_v<T, bool>) return FieldType::Bool;
    else return FieldType::String;
}

// The field's address is a template argument, so each field gets a plain function of its own that
// the table can point to without carrying any state.
template <auto* Field>
std::string getField() {
    return toText(*Field);
}

template <class T>
constexpr double defaultReach() {
    if constexpr (std::is_same_v<T, int32_t>) return kIntReach;
    else if constexpr (std::is_same_v<T, float>) return kFloatReach;
    else return 0.0;
}

template <auto* Field, auto Lowest, auto Highest>
bool setField(std::string_view text) {
    return fromText(text, *Field, double(Lowest), double(Highest));
}

// A list row may end with a lowest and a highest value, which arrive here as template arguments; a
// row without them gets the default reach of its type, so an int field takes -1000000000 to
// 1000000000.
template <auto* Field, auto Lowest = -defaultReach<std::remove_pointer_t<decltype(Field)>>(),
          auto Highest = defaultReach<std::remove_pointer_t<decltype(Field)>>()>
constexpr FieldInfo field(const char* name) {
    using T = std::remove_pointer_t<decltype(Field)>;
    return {name, typeOf<T>(), &getField<Field>, &setField<Field, Lowest, Highest>, double(Lowest), double(Highest)};
}

// The name is the field's own, so a field can never be listed under another's name.
constexpr std::array kFields = {
#define GVC_SCALAR(type, name, init, ...) field<&G_V_C::name __VA_OPT__(, ) __VA_ARGS__>(#name),
#define GVC_HELD(type, name, init)
#include "game/state/G_V_CFields.def"
};

}  // namespace

// The table has static storage, so the span, and the pointers findStateField returns, stay valid
// as long as the program runs.
std::span<const FieldInfo> stateFields() { return kFields; }

const FieldInfo* findStateField(std::string_view name) {
    for (const FieldInfo& f : kFields)
        if (name == f.name) return &f;
    return nullptr;
}

namespace {

std::string kindOfValue(const FieldInfo& f) {
    switch (f.type) {
        case FieldType::Int:
            // The bounds are stored as doubles; the cast makes the message show them as whole
            // numbers.
            return eng::str("a whole number from ", static_cast<int64_t>(f.lowest), " to ",
                            static_cast<int64_t>(f.highest));
        case FieldType::Float: return eng::str("a number from ", f.lowest, " to ", f.highest);
        case FieldType::Bool: return "true, false, 1 or 0";
        case FieldType::String: return "text";
    }
    return {};
}

bool refuse(std::string message, std::string* why) {
    // Logged before the move on the next line, which may empty the message. The constant false
    // lets callers refuse and return in one statement.
    eng::log::warn("state: " + message);
    if (why) *why = std::move(message);
    return false;
}

}  // namespace

bool applyStateAssignment(std::string_view assignment, std::string* why) {
    const size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) return refuse(eng::str("\"", assignment, "\" is not FIELD=VALUE"), why);
    const std::string_view name = assignment.substr(0, eq);
    const std::string_view value = assignment.substr(eq + 1);
    const FieldInfo* f = findStateField(name);
    if (!f) return refuse(eng::str("no field named \"", name, "\""), why);
    // A failed set leaves the field as it was, so the get in the message reports the value still
    // in force.
    if (!f->set(value))
        return refuse(eng::str("\"", value, "\" is not a value for ", name, " (", kindOfValue(*f), "); it stays ",
                               f->get()),
                      why);
    return true;
}

namespace {

eng::json::Value jsonOf(const FieldInfo& f) {
    // Goes through the text form because that is the table's only way to read a field; the Bool
    // case therefore depends on toText writing exactly "true".
    const std::string text = f.get();
    switch (f.type) {
        case FieldType::Int: return std::stoll(text);
        case FieldType::Float: return eng::json::number(std::strtof(text.c_str(), nullptr));
        case FieldType::Bool: return text == "true";
        case FieldType::String: return text;
    }
    return nullptr;
}

}  // namespace

eng::json::Value stateValues() {
    eng::json::Value out = eng::json::Value::object();
    for (const FieldInfo& f : kFields) out[f.name] = jsonOf(f);
    return out;
}

std::string stateJson() { return eng::json::write(stateValues()); }

}  // namespace game
