/*
 * Sends a message to up to three places: the sink, the log file and stderr. The once family checks
 * its key in gOnce before it goes through write. gMutex guards all the state here and is not
 * recursive, so no lock may be held across a call to write.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>

namespace eng::log {
namespace {
std::mutex gMutex;
Sink gSink;
bool gQuiet = false;
bool gVerbose = false;
std::ofstream gFile;
std::set<std::string, std::less<>> gOnce;
}  // namespace

void write(LogLevel level, std::string_view message) {
    std::lock_guard lock(gMutex);
    // Runs under the lock, so a sink that logs or calls a setter here would deadlock.
    if (gSink) gSink(level, message);
    const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    if (gFile.is_open()) gFile << prefix << message << '\n' << std::flush;
    if (gQuiet || (level == LogLevel::Info && !gVerbose)) return;
    // The view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void once(std::string_view key, LogLevel level, std::string_view message) {
    {
        // This scope ends before write, which takes the same mutex.
        std::lock_guard lock(gMutex);
        if (gOnce.find(key) != gOnce.end()) return;
        gOnce.emplace(key);
    }
    write(level, message);
}

namespace {

// The tail stays out of the key, so a skip and a fallback with the same who, object and what share
// one entry: whichever comes first is logged.
void warnOnce(std::string_view who, std::string_view object, std::string_view what, std::string_view tail) {
    if (object.empty()) {
        once(str(who, "||", what), LogLevel::Warning, str(who, ": ", what, "; ", tail));
        return;
    }
    once(str(who, "|", object, "|", what), LogLevel::Warning, str(who, " on '", object, "': ", what, "; ", tail));
}

}  // namespace

void skipOnce(std::string_view who, std::string_view object, std::string_view what) {
    warnOnce(who, object, what, "step skipped");
}

void fallbackOnce(std::string_view who, std::string_view object, std::string_view what, std::string_view instead) {
    warnOnce(who, object, what, str("using ", instead));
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

void setVerbose(bool verbose) {
    std::lock_guard lock(gMutex);
    gVerbose = verbose;
}

bool openFile(const std::string& path) {
    std::lock_guard lock(gMutex);
    if (gFile.is_open()) gFile.close();
    if (path.empty()) return true;
    gFile.clear();
    gFile.open(path, std::ios::trunc);
    return gFile.is_open();
}

}  // namespace eng::log
