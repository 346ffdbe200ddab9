#pragma once
// The developer log, never shown to the player. Warnings and errors go to stderr; info lines go to
// the log file when one is open, and to stderr too only when verbose, so a healthy run keeps the
// console quiet. The file takes every level, so it holds the whole story of a run.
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

// The two forms for a reference that is missing or a value that is unusable. Each warns once per
// who, object and what, so a per-frame step does not repeat it; `what` says what is wrong, so
// keep a value that changes every frame (a timer, a position) out of it.
// A step left out: "who on 'object': what; step skipped" ("who: what; step skipped" with no object).
void skipOnce(std::string_view who, std::string_view object, std::string_view what);
// A stand-in taken instead: "who on 'object': what; using instead" (or "who: what; using instead").
// `instead` is not part of what makes the line new.
void fallbackOnce(std::string_view who, std::string_view object, std::string_view what, std::string_view instead);

// Tests install a sink to read what was logged; an empty function restores the console.
using Sink = std::function<void(LogLevel, std::string_view)>;
void setSink(Sink sink);
// Silences the console (the sink, if any, still receives every line).
void setQuiet(bool quiet);
// Info lines to stderr as well.
void setVerbose(bool verbose);
// Starts the log file at `path`, replacing what an earlier run left there; an empty path closes
// it. False, with no file open, when it cannot be written.
bool openFile(const std::string& path);

}  // namespace log

// Concatenates anything streamable: str("frame ", 3, " of ", 100).
template <class... Args>
std::string str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace eng
