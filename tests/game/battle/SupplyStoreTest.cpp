// The supply store's rule without a scene: a purse and a bank of its own, six flags of its own.
#include <gtest/gtest.h>

#include <array>

#include "game/battle/SupplyStore.h"

namespace {

using game::SupplyStore;
using Sale = SupplyStore::Sale;

class SupplyStoreTest : public ::testing::Test {
protected:
    int purse = 0;
    int bank = 0;
    std::array<bool, SupplyStore::kBoosts> flags{};
    SupplyStore store{purse, bank,
                      {&flags[0], &flags[1], &flags[2], &flags[3], &flags[4], &flags[5]}};

    // Sells and pays, as the pause panel's buy button does.
    Sale buy(int index) {
        Sale s = store.sell(index);
        if (s == Sale::sold) store.pay(SupplyStore::price(index));
        return s;
    }
};

TEST_F(SupplyStoreTest, PricesInStoreOrder) {
    constexpr std::array<int, SupplyStore::kBoosts> kPrices = {80, 100, 120, 130, 150, 200};
    for (int i = 0; i < SupplyStore::kBoosts; ++i) EXPECT_EQ(SupplyStore::price(i), kPrices[static_cast<size_t>(i)]);
}

TEST_F(SupplyStoreTest, PurseAndBankMustBothCoverThePriceAndBothPayIt) {
    struct Case {
        int purse, bank;
        Sale sale;
        int purseAfter, bankAfter;
    };
    // Boost 3 costs 130.
    const Case cases[] = {
        {130, 130, Sale::sold, 0, 0},                 // exactly the price
        {500, 900, Sale::sold, 370, 770},             // the rest stays in both
        {129, 5000, Sale::notEnoughGems, 129, 5000},  // the bank's earlier gems do not count
        {500, 129, Sale::notEnoughGems, 500, 129},    // a bank below the purse (after a gem revive)
        {0, 0, Sale::notEnoughGems, 0, 0},
    };
    for (const Case& c : cases) {
        purse = c.purse;
        bank = c.bank;
        flags = {};
        EXPECT_EQ(buy(3), c.sale) << c.purse << "/" << c.bank;
        EXPECT_EQ(purse, c.purseAfter) << c.purse << "/" << c.bank;
        EXPECT_EQ(bank, c.bankAfter) << c.purse << "/" << c.bank;
        EXPECT_EQ(flags[3], c.sale == Sale::sold);
        EXPECT_EQ(store.isSold(3), c.sale == Sale::sold);
    }
}

TEST_F(SupplyStoreTest, ABoostSellsOnceABattleAndTheOthersStayOnSale) {
    purse = bank = 1000;
    EXPECT_EQ(buy(5), Sale::sold);
    EXPECT_EQ(buy(5), Sale::alreadySold);
    EXPECT_EQ(purse, 800);
    EXPECT_EQ(bank, 800);
    EXPECT_EQ(buy(0), Sale::sold);
    EXPECT_EQ(purse, 720);
    EXPECT_EQ(flags, (std::array<bool, 6>{true, false, false, false, false, true}));
}

TEST_F(SupplyStoreTest, AnIndexOutsideTheStoreSellsNothingAndCostsNothing) {
    purse = bank = 1000;
    for (int index : {-1, 6, 1000}) {
        EXPECT_EQ(buy(index), Sale::noSuchBoost) << index;
        EXPECT_EQ(SupplyStore::price(index), 0) << index;
        EXPECT_TRUE(store.isSold(index)) << index << " is never offered";
        EXPECT_TRUE(SupplyStore::soldLine(index).empty()) << index;
    }
    EXPECT_EQ(purse, 1000);
    EXPECT_EQ(flags, (std::array<bool, 6>{}));
}

}  // namespace
