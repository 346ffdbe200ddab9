#pragma once
// The developer log: console only, never shown to the player.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace log {

void write(LogLevel level, std::string_view message);
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warn(std::string_view m) { write(LogLevel::Warning, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }

// Writes the message the first time `key` is seen in this process; later calls are silent.
// For per-frame steps that would otherwise flood the console with the same complaint.
void once(std::string_view key, LogLevel level, std::string_view message);
void resetOnce();

// Tests install a sink to read what was logged; an empty function restores the console.
using Sink = std::function<void(LogLevel, std::string_view)>;
void setSink(Sink sink);
// Silences the console (the sink, if any, still receives every line).
void setQuiet(bool quiet);

}  // namespace log

// Concatenates anything streamable: str("wave ", 3, " of ", 100).
template <class... Args>
std::string str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace eng
