#pragma once
// The table-per-component layouts of the rigs. Eq1LvController, ...OfC04 and ...OfC16 switch on
// their first slots when they start and apply their table only when the power level changes,
// so a slot switched by anything else keeps that state until the next change. ...OfC17 applies
// its table every frame. Eq1LvController2 marks a rig that needs no layout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/player/shootfireController.h"

namespace game {

class Eq1LvLayout : public eng::ComponentBase<Eq1LvLayout> {
public:
    int numLv = 0;  // the level last applied
    std::vector<eng::ObjRef> gameObjFires;  // the slots

    void start() override;
    void update() override;
    void remapRefs(const eng::RefRemap& remap) override { remapSlots(gameObjFires, remap); }

protected:
    virtual const LevelLayout& layout() const = 0;
    virtual uint32_t startSlots() const = 0;  // switched on at start
    virtual bool everyFrame() const { return false; }
};

class Eq1LvController : public eng::ComponentOf<Eq1LvController, Eq1LvLayout> {
public:
    static constexpr LevelLayout kLayout = {
        6, {slotsUpTo(1), slotsUpTo(2), slotsUpTo(3), slotsUpTo(4), slotsUpTo(5)}, false};

protected:
    const LevelLayout& layout() const override { return kLayout; }
    uint32_t startSlots() const override { return slotsUpTo(1); }
};

class Eq1LvControllerOfC04 : public eng::ComponentOf<Eq1LvControllerOfC04, Eq1LvLayout> {
public:
    static constexpr LevelLayout kLayout = {
        8, {slotsUpTo(0), slotsUpTo(2), slotsUpTo(3), slotsUpTo(5), slotsUpTo(7)}, false};

protected:
    const LevelLayout& layout() const override { return kLayout; }
    uint32_t startSlots() const override { return slotsUpTo(0); }
};

class Eq1LvControllerOfC16 : public eng::ComponentOf<Eq1LvControllerOfC16, Eq1LvLayout> {
public:
    static constexpr LevelLayout kLayout = {
        10, {slotsUpTo(1), slotsUpTo(3), slotsUpTo(5), slotsUpTo(7), slotsUpTo(9)}, false};

protected:
    const LevelLayout& layout() const override { return kLayout; }
    uint32_t startSlots() const override { return slotsUpTo(1); }
};

class Eq1LvControllerOfC17 : public eng::ComponentOf<Eq1LvControllerOfC17, Eq1LvLayout> {
public:
    static constexpr LevelLayout kLayout = {
        6, {slotsUpTo(1), slotsUpTo(1), slotsUpTo(1), slotsUpTo(5), slotsUpTo(5)}, false};

protected:
    const LevelLayout& layout() const override { return kLayout; }
    uint32_t startSlots() const override { return 0; }
    bool everyFrame() const override { return true; }
};

class Eq1LvController2 : public eng::ComponentOf<Eq1LvController2> {};

}  // namespace game
