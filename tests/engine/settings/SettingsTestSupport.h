#pragma once
// What the settings tests share: a scratch folder, a log reader and a forked child process.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/support/TempFolder.h"

namespace settings_test {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder : public testing_support::TempFolder {
public:
    fs::path path() const { return testing_support::TempFolder::path(); }
    fs::path file() const { return path() / "settings.db"; }
};

// Collects every log line and keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        eng::log::setQuiet(true);
        eng::log::resetOnce();
        eng::log::setSink([this](eng::LogLevel level, std::string_view m) {
            if (level == eng::LogLevel::Error) errors_.emplace_back(m);
            if (level == eng::LogLevel::Warning) warnings_.emplace_back(m);
        });
    }
    ~LogCapture() {
        eng::log::setSink({});
        eng::log::setQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return errors_; }
    int errorsMentioning(std::string_view text) const {
        int n = 0;
        for (const std::string& line : errors_) n += line.find(text) != std::string::npos;
        return n;
    }

    int warningsMentioning(std::string_view text) const {
        int n = 0;
        for (const std::string& line : warnings_) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The settings files that the store moved out of the way in `folder` (SQLite's side files, which
// move with them, are left out).
inline std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool side = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.find(".damaged-") != std::string::npos && !side) out.push_back(entry.path());
    }
    return out;
}

inline uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Runs `body` in a forked child. The child reports through `reached` when it stands where the test
// wants it; the parent then kills it with SIGKILL, so nothing of the child's clean-up runs.
// Returns false when the child ended without reaching that point.
inline bool killChildWhenReached(const std::function<void(const std::function<void()>& reached)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        body([&] {
            const char byte = 1;
            (void)!::write(fds[1], &byte, 1);
            for (;;) ::pause();
        });
        ::_exit(0);
    }
    ::close(fds[1]);
    char byte = 0;
    const bool reached = ::read(fds[0], &byte, 1) == 1;
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return reached && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `body` in a forked child and returns what it reports: empty when all went as expected.
inline std::string runInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string report = body();
        (void)!::write(fds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (the child did not exit cleanly)";
    return report;
}

}  // namespace settings_test
