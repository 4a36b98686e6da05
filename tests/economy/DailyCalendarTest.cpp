/*
 * Follows the seven-day reward calendar through claims and relaunches with the device clock pinned
 * to chosen times. A claim stores its date in six parts and moves the day index on. Each later
 * launch compares that date with the clock to decide whether the day is due, how long is left and
 * whether the index falls back to the first day. A relaunch replaces the calendar but keeps the
 * store, so state has to pass through the preferences.
 */
#include "economy/DailyCalendar.h"

#include "core/GameConfig.h"
#include "platform/prefs/Preferences.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace splashrun;

namespace {

constexpr double HOUR = 3600.0;
const LocalDateTime CHRISTMAS_EVE{2026, 12, 24, 10, 0, 0};

LocalDateTime Later(const LocalDateTime& from, double seconds) {
    // The cast cuts off fractions, so offsets move the clock by whole seconds.
    return DeviceClock::FromSeconds(DeviceClock::SecondsOf(from) + static_cast<long long>(seconds));
}

class DailyCalendarTest : public GameFixture {
protected:
    DailyCalendarTest() { DeviceClock::Set(CHRISTMAS_EVE); }
    // The pinned time is shared by the whole program and would otherwise reach the tests that
    // follow.
    ~DailyCalendarTest() override { DeviceClock::Set(std::nullopt); }

    DailyCalendar& Calendar() { return *DailyCalendar::Instance(); }
    // A new launch on the same store: a fresh calendar and the authored configuration.
    void Relaunch(const LocalDateTime& at) {
        // The old calendar goes first and a frame runs before the locators are reset, so the next
        // Calendar() call cannot return it. The clock is set before that call, and the stored
        // claim is left alone.
        if (DailyCalendar* old = DailyCalendar::Find()) scene.Destroy(old->sceneObject());
        Frames(1);
        LocatorReset::All();
        DeviceClock::Set(at);
    }
    std::optional<LocalDateTime> StoredClaim() const {
        // The year stands for the whole date here: without it the other five parts are not read.
        if (!Preferences::HasKey(DailyCalendar::YEAR_SYS)) return std::nullopt;
        return LocalDateTime{Preferences::GetInt(DailyCalendar::YEAR_SYS), Preferences::GetInt(DailyCalendar::MONTH_SYS),
                             Preferences::GetInt(DailyCalendar::DAY_SYS), Preferences::GetInt(DailyCalendar::HOUR_SYS),
                             Preferences::GetInt(DailyCalendar::MINUTE_SYS),
                             Preferences::GetInt(DailyCalendar::SECOND_SYS)};
    }
    void StoreClaim(int year, int month, int day, int hour, int minute, int second) {
        Preferences::SetInt(DailyCalendar::YEAR_SYS, year);
        Preferences::SetInt(DailyCalendar::MONTH_SYS, month);
        Preferences::SetInt(DailyCalendar::DAY_SYS, day);
        Preferences::SetInt(DailyCalendar::HOUR_SYS, hour);
        Preferences::SetInt(DailyCalendar::MINUTE_SYS, minute);
        Preferences::SetInt(DailyCalendar::SECOND_SYS, second);
    }
};

TEST_F(DailyCalendarTest, AFreshInstallHasItsFirstDayDueAtOnceAndAClaimStartsAFullWait) {
    ASSERT_EQ(Calendar().DayCount(), 7) << "the shipped seven-day calendar";
    EXPECT_TRUE(Calendar().IsDue());
    EXPECT_EQ(Calendar().DayIndex(), 0);
    EXPECT_FALSE(StoredClaim());

    ASSERT_TRUE(Calendar().StartTimer());
    EXPECT_FALSE(Calendar().IsDue());
    // Exact equality is possible because the pinned clock has not moved since the claim.
    EXPECT_DOUBLE_EQ(Calendar().SecondsLeft(), DailyCalendar::WAIT_SECONDS);
    EXPECT_EQ(StoredClaim(), CHRISTMAS_EVE);
    EXPECT_EQ(Calendar().DayIndex(), 1);
    EXPECT_EQ(Preferences::GetInt(DailyCalendar::DAY_INDEX_KEY), 1);

    EXPECT_FALSE(Calendar().StartTimer()) << "a second claim of the same wait";
    EXPECT_EQ(Calendar().DayIndex(), 1);
}

TEST_F(DailyCalendarTest, TheWaitIsMeasuredFromTheClockAcrossRelaunches) {
    ASSERT_TRUE(Calendar().StartTimer());
    struct Step {
        const char* what;
        double after;  // seconds after the claim
        bool due;
        double left;
        int dayIndex;
    };
    // The day falls due at 24 hours and keeps its place until 48, when the calendar starts again.
    // 23 h 30 min 10 s is 84610 seconds, which leaves 1790 of 86400, or 29 min 50 s. The 48-hour
    // row has to stay last, as it stores day 0 for whatever comes after it.
    const Step steps[] = {
        {"two hours later", 2 * HOUR, false, 22 * HOUR, 1},
        {"23 h 30 min 10 s later", 23 * HOUR + 30 * 60 + 10, false, 29 * 60 + 50, 1},
        {"25 hours later", 25 * HOUR, true, 0, 1},
        {"47 h 59 min later", 47 * HOUR + 59 * 60, true, 0, 1},
        {"48 hours later", 48 * HOUR, true, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Relaunch(Later(CHRISTMAS_EVE, step.after));
        EXPECT_EQ(Calendar().IsDue(), step.due);
        EXPECT_NEAR(Calendar().SecondsLeft(), step.left, 1e-6);
        EXPECT_EQ(Calendar().DayIndex(), step.dayIndex);
        EXPECT_EQ(Preferences::GetInt(DailyCalendar::DAY_INDEX_KEY), step.dayIndex);
    }
}

TEST_F(DailyCalendarTest, TurningTheClockBackGivesNoSecondClaim) {
    ASSERT_TRUE(Calendar().StartTimer());
    // The clock now reads 07:00, three hours before the stored claim. Dating the claim to 07:00
    // keeps the wait at 24 hours; left at 10:00 it would make the player wait 27.
    const LocalDateTime earlier = Later(CHRISTMAS_EVE, -3 * HOUR);
    Relaunch(earlier);
    EXPECT_FALSE(Calendar().IsDue());
    EXPECT_DOUBLE_EQ(Calendar().SecondsLeft(), DailyCalendar::WAIT_SECONDS) << "a full wait from now";
    EXPECT_EQ(StoredClaim(), earlier) << "re-dated to the clock";
    EXPECT_EQ(Calendar().DayIndex(), 1);
    Relaunch(Later(earlier, 24 * HOUR));
    EXPECT_TRUE(Calendar().IsDue());
}

TEST_F(DailyCalendarTest, DaysAreSpansOfTwentyFourHoursNotCalendarDates) {
    StoreClaim(2026, 12, 31, 23, 30, 0);
    Relaunch({2027, 1, 1, 22, 30, 0});
    EXPECT_FALSE(Calendar().IsDue()) << "23 hours later, on the next date and year";
    EXPECT_NEAR(Calendar().SecondsLeft(), HOUR, 1e-6);
    Relaunch({2027, 1, 1, 23, 30, 0});
    EXPECT_TRUE(Calendar().IsDue());
}

TEST_F(DailyCalendarTest, ADamagedStoredDateCountsAsNoClaimAndZeroYearOrMonthAreToday) {
    struct Case {
        const char* what;
        int parts[6];
        bool due;
    };
    // In the last row the missing year and month come from the clock, giving 24 December 09:00,
    // one hour before the pinned time, so the wait goes on.
    const Case cases[] = {
        {"the 30th of February", {2026, 2, 30, 10, 0, 0}, true},
        {"month 13", {2026, 13, 1, 10, 0, 0}, true},
        {"hour 25", {2026, 12, 24, 25, 0, 0}, true},
        {"year and month 0: this month, one hour ago", {0, 0, 24, 9, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        StoreClaim(c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.parts[4], c.parts[5]);
        // Runs inside the log capture, since the stored date is read again only after the
        // relaunch. The flag due serves both checks: a rejected date warns and makes the day due.
        Relaunch(CHRISTMAS_EVE);
        EXPECT_EQ(Calendar().IsDue(), c.due);
        EXPECT_EQ(log.Contains("is no date"), c.due);
    }
}

TEST_F(DailyCalendarTest, TheLastDayWrapsToTheFirstAndAStrayStoredDayStartsAgain) {
    ASSERT_TRUE(Calendar().StartTimer());
    Preferences::SetInt(DailyCalendar::DAY_INDEX_KEY, 6);
    // 30 hours lies between 24 and 48, so the day is due and the stored index 6 is kept; claiming
    // it then wraps to 0.
    Relaunch(Later(CHRISTMAS_EVE, 30 * HOUR));
    EXPECT_EQ(Calendar().DayIndex(), 6);
    ASSERT_TRUE(Calendar().StartTimer());
    EXPECT_EQ(Calendar().DayIndex(), 0);

    LogCapture log;
    // Seven days give the indices 0 to 6, so 9 fits none of them.
    Preferences::SetInt(DailyCalendar::DAY_INDEX_KEY, 9);
    Relaunch(CHRISTMAS_EVE);
    EXPECT_EQ(Calendar().DayIndex(), 0);
    EXPECT_TRUE(log.Contains("outside the calendar"));
}

TEST_F(DailyCalendarTest, TheDeveloperKeyMakesTheCurrentDayDueWithoutMovingTheCalendar) {
    ASSERT_TRUE(Calendar().StartTimer());
    Calendar().MakeDue();
    EXPECT_TRUE(Calendar().IsDue());
    EXPECT_EQ(Calendar().DayIndex(), 1);
    // The day is made due by moving the stored claim back 24 hours, which is still short of the 48
    // that would reset the index.
    EXPECT_EQ(StoredClaim(), Later(CHRISTMAS_EVE, -24 * HOUR));
}

}  // namespace
