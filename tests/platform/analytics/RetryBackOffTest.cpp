/*
 * Checks the pauses RetryBackOff returns: their range as failures mount, the fresh start after
 * Reset, and that two instances differing in the third argument rarely agree.
 */
#include "platform/analytics/RetryBackOff.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using std::chrono::milliseconds;

TEST(RetryBackOffTest, PausesDoubleWithinTheirUpperHalfUpToTheCapAndStartOverAfterAReset) {
    RetryBackOff backOff(milliseconds(1000), milliseconds(300000), 7);
    for (int round = 0; round < 2; ++round) {
        int64_t ceiling = 1000;
        for (int failure = 0; failure < 14; ++failure) {
            const int64_t pause = backOff.Next().count();
            EXPECT_GE(pause, ceiling / 2) << "failure " << failure;
            EXPECT_LE(pause, ceiling) << "failure " << failure;
            // The ceiling goes 1000, 2000 and so on to 256000, then holds at 300000 instead of
            // 512000, so the last five failures test the cap.
            ceiling = std::min<int64_t>(ceiling * 2, 300000);
        }
        backOff.Reset();
    }
}

TEST(RetryBackOffTest, PhonesThatFailedTogetherDoNotComeBackTogether) {
    RetryBackOff one(milliseconds(1000), milliseconds(300000), 1), other(milliseconds(1000), milliseconds(300000), 2);
    int same = 0;
    for (int i = 0; i < 10; ++i) same += one.Next() == other.Next() ? 1 : 0;
    EXPECT_LT(same, 3);
}

}  // namespace
