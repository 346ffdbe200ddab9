/*
 * All output comes from start, which calls SHUA first, so the marker line precedes the list sizes
 * and the settings entries.
 */
#include "game/behaviours/test.h"

#include "engine/core/Log.h"
#include "game/state/SettingsKeys.h"

namespace game {

void test::SHUA() { eng::log::info("5_2"); }

void test::start() {
    SHUA();
    eng::log::info(eng::str(list1.size(), " ", list2.size(), " ", list3.size()));
    eng::log::info(eng::str(keys::a.read(), " ", keys::b.read(), " ", keys::c.read()));
}

}  // namespace game
