#pragma once
// The scalar fields of the global state by their own names, as text: the headless runner sets them
// with --set FIELD=VALUE and prints them all with --print-state.
//
// The ad identifiers are left out on purpose: they are deployment settings and never printed.
// Arrays, the live ship and _instance are not scalars and are left out too. The table comes from
// the global state's field list (G_V_CFields.def), so every scalar field is in it.
#include <span>
#include <string>
#include <string_view>

namespace game {

enum class FieldType { Int, Float, Bool, String };

struct FieldInfo {
    const char* name;
    FieldType type;
    std::string (*get)();
    // False, with the field unchanged, when the text is not a value of the field's type:
    // ints are decimal and must fit 32 bits, floats must be finite, bools are true/false or 1/0.
    bool (*set)(std::string_view text);
};

// Every scalar field, in the order the global state declares them.
std::span<const FieldInfo> stateFields();
// nullptr for a name that is not a field (names are compared exactly).
const FieldInfo* findStateField(std::string_view name);
// "FIELD=VALUE": logs and returns false for an unknown field or a malformed value.
bool applyStateAssignment(std::string_view assignment);
// All fields as one JSON object, numbers and bools bare, strings quoted.
std::string stateJson();

}  // namespace game
