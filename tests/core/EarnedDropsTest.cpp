/*
 * Checks the stored counts of wheel spins and chests: EarnForWonLevel raises them, each successful
 * take lowers one by one, and a take from an empty count fails without changing anything.
 */
#include "core/EarnedDrops.h"

#include "platform/prefs/Preferences.h"
#include "support/GameFixture.h"

#include <climits>

using namespace engine;
using namespace splashrun;

using EarnedDropsTest = GameFixture;

TEST_F(EarnedDropsTest, WinsEarnSpinsAndEveryThirdAChestThatAreTakenOneByOne) {
    // Of levels 1 to 7 only 3 and 6 are multiples of three, hence seven spins but two chests.
    for (int won = 1; won <= 7; ++won) EarnedDrops::EarnForWonLevel(won);
    EXPECT_EQ(EarnedDrops::WheelSpins(), 7);
    EXPECT_EQ(EarnedDrops::ChestsToOpen(), 2);
    EXPECT_TRUE(EarnedDrops::NextSpinIsWelcome());
    for (int taken = 1; taken <= 7; ++taken) {
        ASSERT_TRUE(EarnedDrops::TakeWheelSpin());
        EXPECT_EQ(EarnedDrops::WheelSpinsTaken(), taken);
        EXPECT_EQ(EarnedDrops::NextSpinIsWelcome(), taken < EarnedDrops::WELCOME_SPINS) << taken;
    }
    EXPECT_FALSE(EarnedDrops::TakeWheelSpin());
    EXPECT_EQ(EarnedDrops::WheelSpins(), 0);
    EXPECT_EQ(EarnedDrops::WheelSpinsTaken(), 7) << "an empty take counts nothing";
    EXPECT_TRUE(EarnedDrops::TakeChest());
    EXPECT_TRUE(EarnedDrops::TakeChest());
    EXPECT_FALSE(EarnedDrops::TakeChest());
    EXPECT_EQ(EarnedDrops::ChestsToOpen(), 0);
    EXPECT_EQ(Preferences::GetInt("WheelSpins"), 0);

    // One more spin would overflow a signed int, so the count has to stay at its maximum.
    Preferences::SetInt(EarnedDrops::WHEEL_SPINS_KEY, INT_MAX);
    EarnedDrops::EarnForWonLevel(3);
    EXPECT_EQ(EarnedDrops::WheelSpins(), INT_MAX) << "no wrap to a negative count";
}
