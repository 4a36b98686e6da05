/*
 * Checks how a coin reward is divided among the flying coins and when each one leaves.
 */
#include "economy/DailyCoinFlight.h"

#include <gtest/gtest.h>

using namespace splashrun;

namespace {

TEST(DailyCoinFlightTest, EveryCoinCarriesItsShareAndTheLastWhatIsLeft) {
    struct Case {
        const char* what;
        int amount, coins;
        int expectedCoins, share, last;
    };
    // The share is a whole-number division and the last coin takes the remainder: 100 over 7 is
    // 14, six of them make 84, and 16 are left. 60 coins are cut to 40, so 500 gives 39 times 12
    // and a last 32.
    const Case cases[] = {
        {"100 over 7", 100, 7, 7, 14, 16},
        {"3 over 5: a share of 0", 3, 5, 5, 0, 3},
        {"one coin", 75, 1, 1, 75, 75},
        {"more coins than the pool", 500, 60, 40, 12, 32},
        {"no coins asked for", 50, 0, 1, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DailyCoinFlight flight(c.amount, c.coins);
        ASSERT_EQ(flight.coins(), c.expectedCoins);
        EXPECT_EQ(flight.share(), c.share);
        int landed = 0;
        for (int i = 0; i + 1 < flight.coins(); ++i) {
            EXPECT_EQ(flight.AmountOf(i), c.share);
            landed += flight.AmountOf(i);
        }
        EXPECT_EQ(flight.AmountOf(flight.coins() - 1), c.last);
        EXPECT_EQ(landed + flight.AmountOf(flight.coins() - 1), c.amount) << "the display lands on the amount";
    }
}

TEST(DailyCoinFlightTest, CoinsLeaveOneAfterAnotherAndTheLastALittleLater) {
    // Coins leave 0.05 seconds apart, starting at 0.05, and the last waits 0.10 more: 0.35 + 0.10
    // for the seventh.
    const DailyCoinFlight seven(100, 7);
    EXPECT_FLOAT_EQ(seven.LeaveAfter(0), 0.05f);
    EXPECT_FLOAT_EQ(seven.LeaveAfter(5), 0.30f);
    EXPECT_FLOAT_EQ(seven.LeaveAfter(6), 0.45f);
    const DailyCoinFlight one(10, 1);
    EXPECT_FLOAT_EQ(one.LeaveAfter(0), 0.15f) << "a single coin is also the last";
}

}  // namespace
