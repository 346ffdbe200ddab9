/*
 * Sells boosts by pairing a constant price row with a flag pointer at the same index. A purchase
 * takes two calls, sell() and then pay() with the same price; between them the flag is set but no
 * gems have moved. The object holds only pointers, so short-lived stores built per call share one
 * state.
 */
#include "game/battle/SupplyStore.h"

#include "engine/core/Log.h"
#include "game/state/G_V_C.h"
#include "game/state/SaturatingInt.h"

namespace game {

namespace {

struct Boost {
    int price;
    const char* sold;  // developer log line
};
// Row order must match the flag order below and kBoostDescriptions, or a purchase would charge for
// one boost and switch on another.
constexpr std::array<Boost, SupplyStore::kBoosts> kBoostRows = {{
    {.price = 80, .sold = "购买磁铁成功"},
    {.price = 100, .sold = "购买提攻速成功"},
    {.price = 120, .sold = "购买技能提速成功"},
    {.price = 130, .sold = "购买恢复成功"},
    {.price = 150, .sold = "购买双掉落成功"},
    {.price = 200, .sold = "购买combo成功"},
}};

}  // namespace

SupplyStore::SupplyStore()
    : SupplyStore(G_V_C::gemOneceV, G_V_C::gasV,
                  {&G_V_C::isCitie, &G_V_C::isRateUp, &G_V_C::isMoveUp, &G_V_C::isRecoveryEngine, &G_V_C::isDoubleDrop,
                   &G_V_C::isComboReward}) {}

// The ints and flags must outlive the store; no pointer is checked for null.
SupplyStore::SupplyStore(int& purse, int& bank, const std::array<bool*, kBoosts>& flags)
    : purse_(&purse), bank_(&bank), flags_(flags) {}

bool SupplyStore::known(int index) {
    if (index >= 0 && index < kBoosts) return true;
    eng::log::skipOnce("SupplyStore", "", eng::str("no boost ", index, " (0..", kBoosts - 1, ")"));
    return false;
}

int SupplyStore::price(int index) { return known(index) ? kBoostRows[static_cast<size_t>(index)].price : 0; }

std::string_view SupplyStore::soldLine(int index) {
    return known(index) ? kBoostRows[static_cast<size_t>(index)].sold : std::string_view();
}

bool SupplyStore::isSold(int index) const { return !known(index) || *flags_[static_cast<size_t>(index)]; }

SupplyStore::Sale SupplyStore::sell(int index) {
    if (!known(index)) return Sale::noSuchBoost;
    bool& flag = *flags_[static_cast<size_t>(index)];
    if (flag) return Sale::alreadySold;
    int cost = price(index);
    // With purse 150 and bank 90, boost 1 (price 100) is refused and its flag stays false.
    if (*purse_ < cost || *bank_ < cost) return Sale::notEnoughGems;
    flag = true;
    return Sale::sold;
}

// Checks no balance itself, so it relies on sell() having returned sold.
void SupplyStore::pay(int gems) {
    *bank_ = subSaturated(*bank_, gems);
    *purse_ = subSaturated(*purse_, gems);
}

}  // namespace game
