#pragma once
// Application services of the desktop build: system language, the platform, opening web
// addresses, quitting, the local clock and the application's pause and resume notice.
// (The screen's size and sleep time-out are eng::Screen's.)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"
#include "engine/platform/LocalClock.h"

namespace eng {

class Component;

// The game branches on the phone platform it runs on; the desktop build is neither phone.
enum class PlatformKind : unsigned char { Desktop, Android, IPhone };

class Platform : public Module {
public:
    using PauseListener = std::function<void(bool paused)>;

    // The platform of Engine::current(), or null when it has none.
    static Platform* current();

    void attached(Engine& engine) override;

    // ---- language
    // The override when one is set, else the locale's (see Language.h).
    std::string systemLanguage() const;
    // Takes a language name ("Japanese") or a locale ("ja_JP.UTF-8"); "" clears the override.
    // Anything else is logged and ignored (false). The app sets it from --lang.
    bool setLanguageOverride(std::string_view nameOrLocale);

    // ---- platform
    PlatformKind kind() const { return PlatformKind::Desktop; }
    std::string_view name() const { return "Linux"; }

    // ---- web addresses
    // Only http and https addresses with a host open; anything else is logged and refused
    // (false). The address goes to the launcher as one argument, with no shell between, so no
    // character in it is ever run as a command. Headless, addresses are recorded, not opened.
    bool openUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // The program that opens addresses in the window build (found on PATH).
    std::string urlLauncher = "xdg-open";

    // ---- quitting: the loop ends after the current frame.
    void quit();

    // ---- local time
    DateTime now() const { return clock_->now(); }
    // A null clock means the system's.
    void setClock(std::shared_ptr<const LocalClock> clock);

    // ---- pause and resume
    // Listeners hear notifyPause in the order they subscribed. With an owner, a listener is
    // called only while the owner lives and its object is active, and is dropped once the owner
    // is destroyed, so a component never hears about a pause after it is gone.
    int subscribePause(PauseListener listener, const Component* owner = nullptr);
    void unsubscribePause(int id);
    // Raised by the window backend on focus loss or minimising (true) and on return (false),
    // on the main thread. A notice that repeats the current state is not passed on.
    void notifyPause(bool paused);
    bool paused() const { return paused_; }

private:
    struct Listener {
        int id;
        PauseListener fn;
        bool owned;
        Ref<Component> owner;
    };
    bool launch(const std::string& url);

    Engine* engine_ = nullptr;
    bool headless_ = true;
    std::string languageOverride_;
    std::vector<std::string> openedUrls_;
    std::shared_ptr<const LocalClock> clock_ = std::make_shared<SystemClock>();
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    bool paused_ = false;
};

// The current engine's platform, added to it on first use: the services are always there.
Platform& platform();

}  // namespace eng
