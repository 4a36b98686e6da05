/*
 * Checks date parsing, calendar arithmetic and a clock that can be set by hand. The plain tests
 * turn text into fields and fields into seconds and back without running any frames. The fixture's
 * test sets the clock, runs frames and compares what it then reads. The set time is static state,
 * so it has to be cleared again.
 */
#include "platform/clock/DeviceClock.h"

#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DeviceClockTest, ParsesOnlyRealLocalTimesInTheOneForm) {
    struct Case {
        const char* text;
        std::optional<LocalDateTime> expected;
    };
    // The case "2026-1-24T10:00:000" is 19 characters long like a good time, and "+026" could pass
    // as a number, so checking the length or converting digits alone would not refuse them.
    const Case cases[] = {
        {"2026-12-24T10:00:00", LocalDateTime{2026, 12, 24, 10, 0, 0}},
        {"2028-02-29T23:59:59", LocalDateTime{2028, 2, 29, 23, 59, 59}},
        {"2027-02-29T10:00:00", std::nullopt},  // not a leap year
        {"2026-13-01T10:00:00", std::nullopt},
        {"2026-12-24T24:00:00", std::nullopt},
        {"2026-12-24T10:00:60", std::nullopt},
        {"2026-12-24 10:00:00", std::nullopt},
        {"2026-12-24T10:00", std::nullopt},
        {"2026-12-24T10:00:00Z", std::nullopt},
        {"2026-1-24T10:00:000", std::nullopt},
        {"+026-12-24T10:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalDateTime::Parse(c.text), c.expected);
    }
}

TEST(DeviceClockTest, SecondsAndDatesRoundTripAcrossMonthYearAndLeapDayEnds) {
    for (const LocalDateTime t : {LocalDateTime{2026, 12, 31, 23, 59, 59}, LocalDateTime{2028, 2, 29, 0, 0, 0},
                                  LocalDateTime{1969, 12, 31, 12, 30, 5}, LocalDateTime{2000, 3, 1, 0, 0, 1}}) {
        EXPECT_EQ(DeviceClock::FromSeconds(DeviceClock::SecondsOf(t)), t);
    }
    EXPECT_EQ(DeviceClock::SecondsBetween({2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 1, 0, 0}), 7200);
    // One day of 86400 seconds after 28 February 2028 must land on the leap day, not on 1 March.
    EXPECT_EQ(DeviceClock::FromSeconds(DeviceClock::SecondsOf({2028, 2, 28, 12, 0, 0}) + 86400),
              (LocalDateTime{2028, 2, 29, 12, 0, 0}));
}

class DeviceClockRunTest : public SceneFixture {
protected:
    // Clearing in the destructor also happens after a failed check, so no later test reads this
    // one's date.
    ~DeviceClockRunTest() override { DeviceClock::Set(std::nullopt); }
};

TEST_F(DeviceClockRunTest, ASetClockMovesWithUnscaledTimeEvenWhenTheGameIsPaused) {
    DeviceClock::Set(LocalDateTime{2026, 12, 24, 23, 59, 58});
    EXPECT_EQ(DeviceClock::Now(), (LocalDateTime{2026, 12, 24, 23, 59, 58}));
    Time::SetScale(0.0f);
    Frames(150, 0.02f);  // three real seconds
    EXPECT_EQ(Time::SecondsExact(), 0.0) << "the game itself stood still";
    EXPECT_NEAR(DeviceClock::NowSeconds() - DeviceClock::SecondsOf({2026, 12, 24, 23, 59, 58}), 3.0, 1e-6);
    // From 23:59:58, three seconds pass midnight and give 00:00:01 on the 25th.
    EXPECT_EQ(DeviceClock::Now(), (LocalDateTime{2026, 12, 25, 0, 0, 1}));

    DeviceClock::Set(std::nullopt);
    EXPECT_GT(DeviceClock::Now().year, 2000) << "back on the device's own clock";
}

}  // namespace
