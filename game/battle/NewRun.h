#pragma once
// The values a new run starts from, set by whoever starts one: the hangar's start button, the
// battle's restart and the results screen's restart. The battle director's own start resets only
// the battle's counters, so a run started any other way would carry the last run's score, wave,
// MP and power level into the new battle.
namespace game {

// CharacterHp 1, isShoot false, skillTime 0, waveCount 1, surScore 0, equiment1Lv 1.
void resetRunValues();

}  // namespace game
