/*
 * Checks how AddMoney builds up the level's counter and how AddMoneyToStorage adds that counter to
 * the wallet, with both sums stopping at INT_MAX instead of wrapping.
 */
#include "core/Money.h"

#include "core/StorageManager.h"
#include "platform/prefs/Preferences.h"
#include "support/GameFixture.h"

#include <climits>
#include <vector>

using namespace engine;
using namespace splashrun;

namespace {

using MoneyTest = GameFixture;

TEST_F(MoneyTest, CounterAndBankingRules) {
    struct Case {
        const char* what;
        int wallet;
        std::vector<int> added;  // AddMoney calls in order
        int counter;             // after them
        int banked;              // wallet after AddMoneyToStorage, also stored
    };
    // In the first case 1 + 3 + 3 + 100 gives a counter of 107, and 250 + 107 gives the wallet of
    // 357. An empty list makes no AddMoney call, so banking adds 0.
    const std::vector<Case> cases{
        {"a win with 7 coins banks 107", 250, {1, 3, 3, 100}, 107, 357},
        {"an empty attempt banks nothing", 40, {}, 0, 40},
        {"the wallet saturates at the 32-bit maximum", INT_MAX - 10, {7, 100}, 107, INT_MAX},
        {"so does the counter", 0, {INT_MAX, 100}, INT_MAX, INT_MAX},
        {"both at the maximum", INT_MAX, {INT_MAX}, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StorageManager& storage = *StorageManager::Instance();
        storage.SetCurrentMoneyIndex(c.wallet);
        Money& money = *Money::Instance();
        // Banking leaves the counter as it is, and the cases share one Money, so each must clear
        // what the last one left.
        money.moneyCollectedThisLevel = 0;
        for (int amount : c.added) money.AddMoney(amount);
        EXPECT_EQ(money.moneyCollectedThisLevel, c.counter);
        money.AddMoneyToStorage();
        EXPECT_EQ(storage.CurrentMoneyIndex(), c.banked);
        EXPECT_EQ(Preferences::GetInt(StorageManager::SCORE_MONEY_KEY), c.banked);
        EXPECT_EQ(money.moneyCollectedThisLevel, c.counter) << "banking leaves the counter";
    }
}

}  // namespace
