#pragma once
// The two saves a battle makes on its way: the best score and the gem bank.
namespace game {

// Stores "bestScore" when this run's score beats the best one known, and raises topScore with it:
// the hangar, which loads topScore, is skipped by a restart, so a later and lower score must never
// find the old best still in topScore and overwrite the stored one. Returns whether it stored.
bool saveBestScore();

// Stores the gem bank gasV under "gas". A failed write is logged.
void saveGemBank();

}  // namespace game
