#pragma once
// One stored setting: its type travels with the value, so a key written as an int never reads back
// as a float or a text.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using SettingValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;
// Keys with their values in the order the game wrote them: one write, or a whole batch, that
// reaches the file in one transaction.
using SettingEntries = std::vector<std::pair<std::string, SettingValue>>;

}  // namespace eng
