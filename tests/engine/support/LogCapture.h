#pragma once
// Collects the developer log while an engine test runs and keeps the console quiet. The log's
// once-only keys are forgotten first, so each test sees its own first complaint.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        eng::log::resetOnce();
        eng::log::setSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
        eng::log::setQuiet(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        eng::log::setQuiet(false);
        eng::log::setSink({});
    }
    // Whether exactly this line was logged.
    bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Lines that contain the fragment.
    size_t count(std::string_view fragment) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;
};

}  // namespace testing_support
