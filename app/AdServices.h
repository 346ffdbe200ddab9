#pragma once
// The local ad services of a running game: the rewarded-video service with the script that
// --ads gives, the attribution registry, and in the window the video's own layer.
#include <string>

namespace eng {
class Engine;
}

namespace app {

// Headless, videos run 1 s unless the script says otherwise; in the window they run 5 s, long
// enough to watch the countdown. False, with the reason in error, on a malformed script.
bool installAdServices(eng::Engine& engine, const std::string& script, bool headless, std::string& error);

}  // namespace app
