/*
 * Builds the printed JSON as text: the state's object is reopened, each requested section is
 * appended as a named member, and the object is closed again. Each section is a complete JSON
 * value, so nothing has to be parsed to join them.
 */
#include "app/PrintedState.h"

#include "app/Runner.h"
#include "app/UiPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "game/state/KeyTable.h"

namespace app {

std::string settingsSection() { return game::storedSettingsJson(); }

std::string uiSection(eng::Engine& engine) { return uiJson(engine); }

std::string platformSection(eng::Engine& engine) {
    std::string out = "{\"urls\":[";
    if (const eng::Platform* p = engine.module<eng::Platform>())
        for (const std::string& url : p->openedUrls()) {
            // The text ends in '[' only before the first address, so no comma leads the list.
            if (out.back() != '[') out += ',';
            eng::json::appendString(out, url);
        }
    out += "],\"quit\":";
    out += engine.quitRequested() ? "true" : "false";
    out += '}';
    return out;
}

std::string printedState(Game& game, const PrintSections& sections) {
    std::string out = game.stateJson();
    out.pop_back();  // the closing brace; the sections go in before it
    eng::Engine& e = game.engine();
    // The leading comma is valid because the state always has members, starting with its frame.
    if (sections.settings) out += ",\"settings\":" + settingsSection();
    if (sections.ui) out += ",\"ui\":" + uiSection(e);
    if (sections.ads) out += ",\"ads\":" + adsSection(e);
    if (sections.platform) out += ",\"platform\":" + platformSection(e);
    out += '}';
    return out;
}

}  // namespace app
