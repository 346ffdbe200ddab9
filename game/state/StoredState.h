#pragma once
// The stored state that the hangar loads into the global state at its start: the gem bank, the
// best score and the counters, and the ships owned. A run that starts on any other scene than the
// title (which leads to the hangar before anything is written) loads it first, so that the
// battle and the results screen add to the stored bank and counters instead of writing their own
// run over them.
#include <string_view>

namespace game {

// `topScore`, `gasV`, `boomV`, `numFh`, `numZf` and `numFc` from their keys.
void loadStoredBankAndCounters();
// `lockCharacter` from the "locker" keys, ship 19 (there is none) left as it is.
void loadStoredOwnership();
// Both, for a run that does not start at the title.
void loadStoredStateFor(std::string_view firstScene);

}  // namespace game
