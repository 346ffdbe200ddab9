// The power-level layouts of the rigs and ship 21's two forms with its charge bursts.
#include "game/player/CharacterNwsAttController.h"
#include "game/player/Eq1LvController.h"
#include "game/player/FireAuto.h"
#include "game/player/FireController.h"
#include "game/player/NwsShootController.h"
#include "game/player/shootfireController.h"
#include "tests/game/player/GunFixture.h"

namespace guns_test {
namespace {

using game::G_V_C;

class LayoutTest : public GunTest {
protected:
    // `n` fire points under one rig object.
    std::vector<eng::ObjRef> makeSlots(int n) {
        // Replaces the member, so a test that loops has to destroy the old rig before asking for
        // new slots.
        rig = engine.createObject("Rig", ship);
        std::vector<eng::ObjRef> out;
        for (int i = 0; i < n; ++i) out.push_back(engine.createObject("Slot" + std::to_string(i), rig));
        return out;
    }
    // The slots that are on, as a bit set.
    static uint32_t onSlots(const std::vector<eng::ObjRef>& slots) {
        uint32_t bits = 0;
        // Bit i stands for slot i. Just the slot's own switch is read, so a slot under a
        // switched-off parent can still count as on.
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].get() && slots[i]->activeSelf()) bits |= 1u << i;
        return bits;
    }
    eng::GameObject* rig = nullptr;
};

struct LayoutCase {
    int ship;
    int slots;
    // Slots start on, so these sets show which ones the layout switches off.
    uint32_t want[5];  // on at levels 1..5, from all slots on
};

TEST_F(LayoutTest, PerShipLayoutsSwitchTheirSlotsByLevel) {
    const LayoutCase cases[] = {
        {0, 5, {0b00001, 0b00010, 0b00100, 0b01000, 0b10000}},
        {17, 8, {0x03, 0x0f, 0x3f, 0xff, 0xff}},
        {18, 2, {0b11, 0b11, 0b11, 0b11, 0b11}},
        {20, 3, {0b011, 0b011, 0b011, 0b111, 0b111}},
        {21, 5, {0b00001, 0b00010, 0b00100, 0b11100, 0b11100}},
    };
    // Ship 21's row holds for its first form only.
    G_V_C::nwsStatus = 1;
    for (const LayoutCase& c : cases)
        for (int lv = 1; lv <= 5; ++lv) {
            SCOPED_TRACE(::testing::Message() << "ship " << c.ship << " level " << lv);
            G_V_C::characterId = c.ship;
            G_V_C::equiment1Lv = lv;
            // New slots for each level keep one case's switching out of the next. Ship 17 adds a
            // pair per level, 0x03, 0x0f, 0x3f, 0xff, and has none left to add at level 5.
            auto slots = makeSlots(c.slots);
            rig->addComponent<game::shootfireController>()->shootsObj = slots;
            frames(1);
            EXPECT_EQ(onSlots(slots), c.want[lv - 1]);
            eng::destroy(rig);
        }
}

TEST_F(LayoutTest, ALevelDropSwitchesSlotsOffInTheFrameOfTheChange) {
    G_V_C::characterId = 17;
    G_V_C::equiment1Lv = 4;
    auto slots = makeSlots(8);
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    frames(1);
    ASSERT_EQ(onSlots(slots), 0xffu);
    // Four pairs shrink to two, so slots 4 to 7 must go off within a single frame.
    G_V_C::equiment1Lv = 2;
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x0fu);
}

TEST_F(LayoutTest, ASlotSwitchedOffInTheFrameOfTheChangeFiresNoMore) {
    // Ship 0 at level 2 fires from slot 1 only; the drop to level 1 silences it at once, and the
    // burst it had under way does not come back with the slot.
    G_V_C::characterId = 0;
    G_V_C::equiment1Lv = 2;
    G_V_C::isShoot = true;
    auto slots = makeSlots(5);
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    auto* gun = slots[1]->addComponent<game::FireAuto>();
    gun->cBulletObj = shot;
    gun->num = 5;
    // Ends on the frame of the first shot, with four more due 7 frames apart.
    frames(181);
    ASSERT_EQ(count("Shot"), 1);
    G_V_C::equiment1Lv = 1;
    // Two more shots would fall into these frames if the burst still ran.
    frames(20);
    G_V_C::equiment1Lv = 2;
    // Too short for a new burst, which needs 3 s of holding, so another shot could only come from
    // the old one.
    frames(20);
    EXPECT_EQ(count("Shot"), 1);
    // The slot is on again, so the missing shots are not simply due to a gun that is off.
    EXPECT_TRUE(slots[1]->activeSelf());
}

TEST_F(LayoutTest, LevelZeroAndOtherShipsLeaveTheSlotsAlone) {
    // These ids have no layout of this kind, so the five slots stay as they were made.
    for (int ship : {1, 5, 16}) {
        G_V_C::characterId = ship;
        auto slots = makeSlots(5);
        rig->addComponent<game::shootfireController>()->shootsObj = slots;
        frames(1);
        EXPECT_EQ(onSlots(slots), 0x1fu) << "ship " << ship;
        eng::destroy(rig);
    }
    G_V_C::characterId = 0;
    // Level 0 matches no row, even for a ship that has a layout.
    G_V_C::equiment1Lv = 0;
    auto slots = makeSlots(5);
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x1fu);
}

TEST_F(LayoutTest, Ship21FirstFormLayoutRestsInTheSecondForm) {
    G_V_C::characterId = 21;
    G_V_C::nwsStatus = 2;
    G_V_C::equiment1Lv = 1;
    auto slots = makeSlots(5);
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    // Level 1 would leave slot 0 alone on; in the second form nothing is touched, and the switch
    // to the first form applies it within one frame.
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x1fu);
    G_V_C::nwsStatus = 1;
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x01u);
}

TEST_F(LayoutTest, MissingSlotsAreLoggedAndTheRestSwitch) {
    G_V_C::characterId = 0;
    G_V_C::equiment1Lv = 3;
    // Ship 0's layout speaks of five slots, so slots 3 and 4 do not exist. They are skipped, and
    // slot 2 is still left on by itself.
    auto slots = makeSlots(3);
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    frames(1);
    EXPECT_EQ(onSlots(slots), 0b100u);
    EXPECT_EQ(log.count("shootfireController"), 2u);  // slots 3 and 4, once each
}

TEST_F(LayoutTest, OnChangeLayoutsApplyTheirTableByLevel) {
    struct Row {
        const char* name;
        int slots;
        uint32_t want[5];
    };
    auto run = [&](auto* layout, const Row& r) {
        for (int lv = 1; lv <= 5; ++lv) {
            SCOPED_TRACE(::testing::Message() << r.name << " level " << lv);
            G_V_C::equiment1Lv = lv;
            auto slots = makeSlots(r.slots);
            // Every level gets its own copy, so a level remembered by one run cannot keep the next
            // from switching.
            auto* l = rig->addComponent(layout->clone());
            // The slot list belongs to the shared base, so one cast serves the four layouts.
            static_cast<game::Eq1LvLayout*>(l)->gameObjFires = slots;
            frames(1);
            EXPECT_EQ(onSlots(slots), r.want[lv - 1]);
            eng::destroy(rig);
        }
    };
    game::Eq1LvController a;
    game::Eq1LvControllerOfC04 b;
    game::Eq1LvControllerOfC16 c;
    game::Eq1LvControllerOfC17 d;
    // The tables grow differently: one slot per level from two here, uneven steps for OfC04, a
    // pair per level for OfC16, and for OfC17 two slots up to level 3 and all six from level 4.
    run(&a, {"Eq1LvController", 6, {0x03, 0x07, 0x0f, 0x1f, 0x3f}});
    run(&b, {"OfC04", 8, {0x01, 0x07, 0x0f, 0x3f, 0xff}});
    run(&c, {"OfC16", 10, {0x003, 0x00f, 0x03f, 0x0ff, 0x3ff}});
    run(&d, {"OfC17", 6, {0x03, 0x03, 0x03, 0x3f, 0x3f}});
}

TEST_F(LayoutTest, OnChangeLayoutsKeepOtherSwitchesUntilTheLevelChanges) {
    G_V_C::equiment1Lv = 5;
    auto slots = makeSlots(10);
    // Starting from off shows that the first frame also switches slots on, not just off.
    for (auto& s : slots) s->setActive(false);
    rig->addComponent<game::Eq1LvControllerOfC16>()->gameObjFires = slots;
    frames(1);
    ASSERT_EQ(onSlots(slots), 0x3ffu);
    slots[2]->setActive(false);  // switched by something else
    // The level is unchanged, so the layout leaves the slot alone for these frames.
    frames(3);
    EXPECT_FALSE(slots[2]->activeSelf());
    // A change applies the whole table anew, so slot 2 returns along with the rest of the first
    // eight.
    G_V_C::equiment1Lv = 4;
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x0ffu) << "slots 8 and 9 go off at once, slot 2 comes back";
}

TEST_F(LayoutTest, OnChangeLayoutsSwitchTheirFirstSlotsOnAtStart) {
    G_V_C::equiment1Lv = 0;  // no level yet: only the start switching shows
    auto slots = makeSlots(8);
    for (auto& s : slots) s->setActive(false);
    rig->addComponent<game::Eq1LvControllerOfC04>()->gameObjFires = slots;
    frames(1);
    // OfC04 puts its first slot on at the start even without a level, while OfC17 below starts
    // none.
    EXPECT_EQ(onSlots(slots), 0x01u);
    auto more = makeSlots(6);
    for (auto& s : more) s->setActive(false);
    rig->addComponent<game::Eq1LvControllerOfC17>()->gameObjFires = more;
    frames(1);
    EXPECT_EQ(onSlots(more), 0x00u);
}

TEST_F(LayoutTest, EveryFrameLayoutUndoesOtherSwitchesAtOnce) {
    G_V_C::equiment1Lv = 4;
    auto slots = makeSlots(6);
    rig->addComponent<game::Eq1LvControllerOfC17>()->gameObjFires = slots;
    frames(1);
    // Unlike the layout in the test before last, this one applies its table each frame, so the
    // slot is back one frame later although the level never changed.
    slots[5]->setActive(false);
    frames(1);
    EXPECT_EQ(onSlots(slots), 0x3fu);
}

// Ship 21: the ship with FireController and CharacterNwsAttController, its parts, and the
// second-form guns with five fire points.
class TwoFormTest : public LayoutTest {
protected:
    TwoFormTest() {
        G_V_C::characterId = 21;
        G_V_C::nwsStatus = 1;
        auto* fc = ship->addComponent<game::FireController>();
        // Ship 21 takes entry 22, the last of these 23.
        fc->fireObj.assign(23, taggedTemplate("Rig21"));
        att = ship->addComponent<game::CharacterNwsAttController>();
        // Goes through pointers to the references, so that each part is stored in the controller
        // itself.
        for (eng::ObjRef* part : {&att->obj, &att->fjObj, &att->fjlightObj, &att->backfireObj, &att->nwsObj})
            *part = engine.createObject("Part", ship);
        eng::GameObject* guns = engine.createObject("SecondFormGuns", ship);
        att->bsShoot = guns;
        nws = guns->addComponent<game::NwsShootController>();
        for (int i = 0; i < 5; ++i) nws->shootsObj.push_back(engine.createObject("Nws" + std::to_string(i), guns));
    }
    uint32_t guns() const { return onSlots(nws->shootsObj); }
    // Steps until the second-form guns change and says after how many frames.
    int framesUntilChange() {
        // The state is read at the call, so a change made by the caller's own last step does not
        // count. After 199 frames without a change the result is -1, which no test expects.
        uint32_t was = guns();
        for (int n = 1; n < 200; ++n) {
            frames(1);
            if (guns() != was) return n;
        }
        return -1;
    }
    game::CharacterNwsAttController* att = nullptr;
    game::NwsShootController* nws = nullptr;
};

TEST_F(TwoFormTest, FormsShowTheirPartsAndGuns) {
    frames(1);
    // The controller takes over the rig that FireController makes, so this is filled only after
    // the first frame.
    eng::GameObject* rig = att->objshoot.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(att->obj->activeSelf() && att->fjObj->activeSelf() && rig->activeSelf());
    EXPECT_FALSE(att->nwsObj->activeSelf() || att->bsShoot->activeSelf());
    G_V_C::nwsStatus = 2;
    frames(1);
    EXPECT_FALSE(att->fjObj->activeSelf() || att->fjlightObj->activeSelf() || att->backfireObj->activeSelf() ||
                 rig->activeSelf());
    EXPECT_TRUE(att->bsShoot->activeSelf());
    EXPECT_TRUE(att->nwsObj->activeSelf());
    // The second form is still on here; the trigger alone hides this part, and letting go brings
    // it back.
    G_V_C::isShoot = true;
    frames(1);
    EXPECT_FALSE(att->nwsObj->activeSelf()) << "shown exactly while the trigger is not held";
    G_V_C::isShoot = false;
    frames(1);
    EXPECT_TRUE(att->nwsObj->activeSelf());
}

TEST_F(TwoFormTest, OtherShipsHideShip21sPartsAndLeaveTheFormAtZero) {
    // The constructor chose ship 21 in its first form, so the 0 wanted below must come from the
    // controller.
    G_V_C::characterId = 3;
    frames(1);
    EXPECT_FALSE(att->obj->activeSelf());
    EXPECT_EQ(G_V_C::nwsStatus, 0);
}

TEST_F(TwoFormTest, SecondFormGunsByLevelWithoutCharge) {
    // Level 1 fires slots 0 and 1; from level 2 on, slot 1 fires alone.
    const uint32_t want[5] = {0b00011, 0b00010, 0b00010, 0b00010, 0b00010};
    G_V_C::nwsStatus = 2;
    // Lets the controller switch the guns on before the levels are tried.
    frames(1);
    for (int lv = 1; lv <= 5; ++lv) {
        G_V_C::equiment1Lv = lv;
        frames(1);
        EXPECT_EQ(guns(), want[lv - 1]) << "level " << lv;
    }
}

TEST_F(TwoFormTest, ChargeBurstsAtLevel4FollowOneAnother) {
    G_V_C::nwsStatus = 2;
    G_V_C::equiment1Lv = 4;
    frames(2);
    ASSERT_EQ(guns(), 0b00010u);
    // A burst costs 20, so 45 pays for two: 45 to 25 to 5. The 5 left over cannot start a third.
    // It is set only after the guns have started, as their start clears the charge.
    G_V_C::nwsSkillNum = 45;
    frames(1);
    EXPECT_EQ(G_V_C::nwsSkillNum, 25);
    EXPECT_EQ(guns(), 0b01000u) << "slot 3 fires while slot 1 is off";
    // The guns follow the phase in the frame after the routine moves it on: the burst slot is
    // on for 13 frames (0.19 s and a frame), then nothing fires for 30 (0.5 s).
    EXPECT_EQ(framesUntilChange(), 13);
    EXPECT_EQ(guns(), 0u);
    EXPECT_EQ(framesUntilChange(), 30);
    EXPECT_EQ(guns(), 0b01000u);
    EXPECT_EQ(G_V_C::nwsSkillNum, 5);
    EXPECT_EQ(framesUntilChange(), 13);
    // Here the clock's sum of 1/60 s steps since the wait began falls a hair short of 0.5 s
    // after 30 frames, so the pause takes 31.
    EXPECT_EQ(framesUntilChange(), 31);
    EXPECT_EQ(guns(), 0b00010u) << "normal fire only after the second pause";
    // The flag is down again once the last burst and its pause are over.
    EXPECT_FALSE(G_V_C::nwsI);
}

TEST_F(TwoFormTest, ChargeBurstAtLevel2SilencesTheNormalFireOnlyForTheBurst) {
    G_V_C::nwsStatus = 2;
    G_V_C::equiment1Lv = 2;
    G_V_C::nwsSkillNum = 20;
    frames(1);  // the guns start: the charge is cleared
    G_V_C::nwsSkillNum = 20;
    frames(1);
    EXPECT_EQ(guns(), 0u);
    // The burst lasts 13 frames, as at level 4, but here normal fire returns right after it and
    // does not wait for the pause to end.
    EXPECT_EQ(framesUntilChange(), 13);
    EXPECT_EQ(guns(), 0b00010u) << "slot 1 fires again during the pause";
    // Outlasts the pause of about 30 frames, so its end must not disturb the normal fire.
    frames(40);
    EXPECT_EQ(guns(), 0b00010u);
    EXPECT_EQ(G_V_C::nwsSkillNum, 0);
}

TEST_F(TwoFormTest, BackInTheFirstFormTheRigFiresTheCurrentLevel) {
    frames(1);
    eng::GameObject* rig = att->objshoot.get();
    ASSERT_NE(rig, nullptr);
    std::vector<eng::ObjRef> slots;
    for (int i = 0; i < 5; ++i) slots.push_back(engine.createObject("Slot", rig));
    rig->addComponent<game::shootfireController>()->shootsObj = slots;
    G_V_C::equiment1Lv = 1;
    frames(1);
    G_V_C::nwsStatus = 2;
    // The level rises while the rig is switched off.
    G_V_C::equiment1Lv = 4;
    frames(5);
    G_V_C::nwsStatus = 1;
    frames(1);
    EXPECT_TRUE(rig->activeSelf());
    // The set for level 4 must show in the very frame of the return, not the 0b00001 left from
    // level 1.
    EXPECT_EQ(onSlots(slots), 0b11100u);
}

TEST_F(TwoFormTest, SwitchingTheGunsOffEndsTheBurstAndTheBombClearsTheFlag) {
    G_V_C::nwsStatus = 2;
    G_V_C::equiment1Lv = 3;
    frames(1);
    // Enough for two bursts; the first takes 20 at once and leaves 20.
    G_V_C::nwsSkillNum = 40;
    frames(1);
    ASSERT_TRUE(G_V_C::nwsI);
    G_V_C::nwsStatus = 1;  // back to the first form: the guns go off and the burst ends
    frames(60);
    // The burst was cut off before it could lower its flag, so the flag stays up until something
    // else clears it.
    EXPECT_TRUE(G_V_C::nwsI);
    G_V_C::nwsI = false;  // what the bomb does on the way into the second form
    G_V_C::nwsStatus = 2;
    frames(2);
    EXPECT_TRUE(G_V_C::nwsI);
    // The 20 left over paid for a new burst, which at level 3 fires slot 2. Switching the guns on
    // again does not clear the charge as their first start does.
    EXPECT_EQ(G_V_C::nwsSkillNum, 0);
    EXPECT_EQ(guns(), 0b00100u);
}

}  // namespace
}  // namespace guns_test
