/*
 * Screens web addresses before handing them to a launcher process, picks the system language,
 * forwards quit requests to the engine, and passes pause changes on to subscribers. An address is
 * tested first, then either recorded when headless or spawned as a separate process. The engine
 * pointer and headless flag are set on attachment; until then the platform counts as headless and
 * quitting only logs. Pause listeners are kept in subscription order, and the stored pause state
 * decides whether a notice is news.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Language.h"

extern char** environ;

namespace eng {

namespace {
constexpr std::string_view kSchemes[] = {"http", "https"};

// Why the address may not be opened, or null when it may.
const char* urlFault(std::string_view url) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // refused as blanks.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "it holds blanks or control characters";
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return "it has no scheme";
    bool known = false;
    for (std::string_view s : kSchemes) known = known || equalsNoCase(url.substr(0, colon), s);
    if (!known) return "only http and https addresses are opened";
    std::string_view rest = url.substr(colon + 3);
    if (rest.substr(0, rest.find_first_of("/?#")).empty()) return "it has no host";
    return nullptr;
}
}  // namespace

Platform* Platform::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Platform>() : nullptr;
}

void Platform::attached(Engine& engine) {
    engine_ = &engine;
    headless_ = engine.config().headless;
}

std::string Platform::systemLanguage() const {
    if (!languageOverride_.empty()) return languageOverride_;
    return std::string(languageFromLocale(localeFromEnvironment()));
}

bool Platform::setLanguageOverride(std::string_view value) {
    if (value.empty()) {
        languageOverride_.clear();
        return true;
    }
    if (std::string_view name = languageName(value); !name.empty()) {
        languageOverride_ = std::string(name);
        return true;
    }
    if (looksLikeLocale(value)) {
        languageOverride_ = std::string(languageFromLocale(value));
        return true;
    }
    log::error(str("language '", value, "' is neither a language name nor a locale; the system's is kept"));
    return false;
}

bool Platform::openUrl(std::string_view url) {
    if (const char* fault = urlFault(url)) {
        log::error(str("openUrl: '", url, "' refused: ", fault));
        return false;
    }
    std::string u(url);
    if (headless_) {
        log::info(str("openUrl (headless, recorded): ", u));
        openedUrls_.push_back(std::move(u));
        return true;
    }
    return launch(u);
}

// Started straight, without a shell; a thread of its own waits for the launcher so that it
// leaves no zombie behind.
bool Platform::launch(const std::string& url) {
    std::string program = urlLauncher;
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::error(str("openUrl: could not start '", program, "': ", std::strerror(rc)));
        return false;
    }
    // The pid is captured by value because the detached thread can outlive this call.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

void Platform::quit() {
    log::info("quit requested");
    if (engine_) engine_->quit();
}

void Platform::setClock(std::shared_ptr<const LocalClock> clock) {
    // Keeps clock_ non-null, which now() relies on when it dereferences it unchecked.
    clock_ = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int Platform::subscribePause(PauseListener listener, const Component* owner) {
    int id = nextListenerId_++;
    // The owned flag tells a listener that never had an owner from one whose owner has died; the
    // reference alone could not.
    listeners_.push_back({id, std::move(listener), owner != nullptr, Ref<Component>(owner)});
    return id;
}

void Platform::unsubscribePause(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Platform::notifyPause(bool paused) {
    if (paused == paused_) return;
    // Set before the calls, so a listener that asks paused() sees the new state.
    paused_ = paused;
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner.alive(); });
    // A copy: a listener may subscribe or unsubscribe while it is called.
    std::vector<Listener> now = listeners_;
    for (const Listener& l : now) {
        // The copy may hold listeners that an earlier one has just unsubscribed, so each id is
        // looked up in the live list. Listeners added during the round are not in the copy and
        // first hear the next change.
        bool stillSubscribed = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
        if (!stillSubscribed) continue;
        if (l.owned) {
            Component* c = l.owner.get();
            if (!c || !c->gameObject().activeInHierarchy()) continue;
        }
        l.fn(paused);
    }
}

Platform& platform() {
    Engine& e = Engine::current();
    if (Platform* p = e.module<Platform>()) return *p;
    return *e.addModule<Platform>();
}

}  // namespace eng
