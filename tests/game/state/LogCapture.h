#pragma once
// Collects the developer log while a test runs and keeps the console quiet.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game {

class LogCapture {
public:
    LogCapture() {
        eng::log::setSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
        eng::log::setQuiet(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        eng::log::setQuiet(false);
        eng::log::setSink({});
    }
    bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    std::vector<std::string> lines;
};

}  // namespace game
