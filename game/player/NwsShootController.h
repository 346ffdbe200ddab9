#pragma once
// Ship 21's second-form guns. Slot 0 fires at level 1 only, slot 1 is the normal fire, slots
// 2, 3 and 4 the burst fire of levels 3, 4 and 5. Every 20 charge points buy one charge burst:
// the normal fire stops and the level's burst slot fires for 0.19 s, then the burst slot rests
// for 0.5 s (the normal fire stays as it was), then the normal fire is back. Charge gathered
// meanwhile is spent by the next bursts, one at a time.
//
// The burst routine runs its first step at once, so the burst slot is on in the frame the
// charge is spent; switching the gun object off ends the routine for good (the bomb's switch
// to the second form clears nwsI, so a new burst can start there).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class NwsShootController : public eng::ComponentOf<NwsShootController> {
public:
    static constexpr int kTwoFormShip = 21;
    static constexpr int kBurstCost = 20;
    static constexpr float kBurstTime = 0.19f;
    static constexpr float kPauseTime = 0.5f;
    static constexpr int kSlotCount = 5;
    static constexpr int kNormalSlot = 1;
    enum Phase : int { kBurst = 0, kPause = 1, kNormal = 2 };
    // By level row: the slots switched on, the slots switched off, and the burst slot (-1 none).
    struct Row {
        uint32_t on;
        uint32_t off;
        int burstSlot;
    };
    static constexpr std::array<Row, 5> kRows = {{
        {.on = 0b00001, .off = 0b11110, .burstSlot = -1},
        {.on = 0b00010, .off = 0b11101, .burstSlot = -1},
        {.on = 0b00000, .off = 0b11001, .burstSlot = 2},
        {.on = 0b00000, .off = 0b10101, .burstSlot = 3},
        {.on = 0b00000, .off = 0b01101, .burstSlot = 4},
    }};

    int numLv = 0;
    std::vector<eng::ObjRef> shootsObj;  // the five fire points
    int stu = 0;                         // level row
    int stuSkill = 0;                    // burst phase

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override;

    void shoots_c22nws();
    eng::Routine Skill();

private:
    void switchByRow(const Row& row);
    void switchByPhase(const Row& row);
};

}  // namespace game
