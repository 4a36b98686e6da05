/*
 * Sets the log level by name and checks which lines pass and that an unknown name is refused.
 */
#include "platform/log/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LogTest, LevelFiltersLinesBelowIt) {
    LogCapture capture;
    ASSERT_TRUE(Log::SetLevel("warning"));
    Log::Info("hidden {}", 1);
    Log::Warning("shown {}", 2);
    Log::Error("shown {}", 3);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_EQ(capture.Count("shown"), 2);
    EXPECT_FALSE(Log::SetLevel("loud"));
    // Restores the level for later tests.
    Log::SetLevel("info");
}
