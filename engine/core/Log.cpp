#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace eng::log {
namespace {
std::mutex gMutex;
Sink gSink;
bool gQuiet = false;
std::set<std::string, std::less<>> gOnce;
}  // namespace

void write(LogLevel level, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (gSink) gSink(level, message);
    if (gQuiet) return;
    const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void once(std::string_view key, LogLevel level, std::string_view message) {
    {
        std::lock_guard lock(gMutex);
        if (gOnce.find(key) != gOnce.end()) return;
        gOnce.emplace(key);
    }
    write(level, message);
}

void resetOnce() {
    std::lock_guard lock(gMutex);
    gOnce.clear();
}

void setSink(Sink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void setQuiet(bool quiet) {
    std::lock_guard lock(gMutex);
    gQuiet = quiet;
}

}  // namespace eng::log
