#pragma once
// The supply store's rule, apart from its panel: six boosts in store order, each with its price
// and the flag that a sale sets for the rest of the battle. A boost sells once a battle, and only
// when this battle's gems (the purse) and the gem bank both cover its price; a sale is paid from
// both. The bank can hold less than the purse (a gem revive pays from the bank alone), and
// checking both keeps it from going below 0.
#include <array>
#include <string_view>

namespace game {

class SupplyStore {
public:
    static constexpr int kBoosts = 6;
    enum class Sale { sold, alreadySold, notEnoughGems, noSuchBoost };

    // The store over the battle's global state: the purse gemOneceV, the bank gasV and the six
    // boost flags (isCitie .. isComboReward).
    SupplyStore();
    SupplyStore(int& purse, int& bank, const std::array<bool*, kBoosts>& flags);

    // The price of a boost; 0 for an index outside 0..5 (logged once).
    static int price(int index);
    // The developer log line of a sale; empty outside 0..5.
    static std::string_view soldLine(int index);

    // Whether the boost is sold this battle; an index outside 0..5 counts as sold, so it is never
    // offered.
    bool isSold(int index) const;
    // Marks the boost sold when it may be sold; the payment is pay(), so that the panel can show
    // what is left once it has been paid.
    Sale sell(int index);
    // Takes gems from the purse and the bank alike.
    void pay(int gems);

private:
    static bool known(int index);

    int* purse_;
    int* bank_;
    std::array<bool*, kBoosts> flags_;
};

}  // namespace game
