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

#include "engine/core/Json.h"

namespace game {

enum class FieldType { Int, Float, Bool, String };

struct FieldInfo {
    const char* name;
    FieldType type;
    std::string (*get)();
    // False, with the field unchanged, when the text is not a value of the field's type or lies
    // outside the field's range: ints are decimal, floats finite, bools true/false or 1/0.
    bool (*set)(std::string_view text);
    // The values set() takes for an int or float field (G_V_CFields.def states them), inclusive.
    double lowest = 0.0;
    double highest = 0.0;
};

// Every scalar field, in the order the global state declares them.
std::span<const FieldInfo> stateFields();
// nullptr for a name that is not a field (names are compared exactly).
const FieldInfo* findStateField(std::string_view name);
// "FIELD=VALUE": logs and returns false for an unknown field, a malformed value or one out of
// range; `why`, when given, receives the reason, naming the field's range.
bool applyStateAssignment(std::string_view assignment, std::string* why = nullptr);
// All fields as one JSON object in their declared order, numbers and bools bare, strings quoted.
eng::json::Value stateValues();
std::string stateJson();

}  // namespace game
