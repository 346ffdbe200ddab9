#pragma once
// One stored setting: its type travels with the value, so a key written as an int never reads back
// as a float or a text.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace eng {

using SettingValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

}  // namespace eng
