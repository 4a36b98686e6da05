/*
 * Checks the two steps of a countdown label: splitting seconds into hours, minutes and seconds,
 * and writing those as HH:MM:SS.
 */
#include "economy/CountdownLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace splashrun;

namespace {

TEST(CountdownLabelTest, ReadsTheSamplesAsTheDailyScreenShowsThem) {
    struct Case {
        float hours, minutes, seconds;
        const char* label;
    };
    // Format drops fractions, so 9.5 reads 09, and holds seconds at 59, so 60 does not spill into
    // the minutes.
    for (const Case& c : {Case{24, 0, 0, "24:00:00"}, Case{23, 59, 60, "23:59:59"}, Case{0, 5, 9.5f, "00:05:09"},
                          Case{10, 0, 0.4f, "10:00:00"}, Case{0, 0, 0, "00:00:00"}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CountdownLabel::Format(c.hours, c.minutes, c.seconds), c.label);
    }
}

TEST(CountdownLabelTest, SplitsTheSecondsLeftRoundedUpSoZeroShowsOnlyWhenTheWaitIsOver) {
    struct Case {
        double left;
        const char* label;
    };
    // Split rounds up first: 22 * 3600 - 7.25 is 79192.75, taken as 79193, which is 21:59:53.
    // Negative time counts as zero.
    for (const Case& c : {Case{86400, "24:00:00"}, Case{86399.5, "24:00:00"}, Case{86399, "23:59:59"},
                          Case{22 * 3600 - 7.25, "21:59:53"}, Case{309.5, "00:05:10"}, Case{0.4, "00:00:01"},
                          Case{0, "00:00:00"}, Case{-3, "00:00:00"}}) {
        SCOPED_TRACE(c.label);
        // Starting at -1 shows up a part that Split fails to write.
        float h = -1, m = -1, s = -1;
        CountdownLabel::Split(c.left, h, m, s);
        EXPECT_EQ(CountdownLabel::Format(h, m, s), c.label);
        EXPECT_EQ(h * 3600.0 + m * 60.0 + s, std::ceil(std::max(c.left, 0.0)));
    }
}

}  // namespace
