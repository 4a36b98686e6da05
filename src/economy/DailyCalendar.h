#pragma once
// The daily reward calendar's memory, measured against the device clock: the
// local moment of the last claim (six keys, written together) and the
// calendar day ("DailyDayIndex", mirrored in GameConfig's dayIndex). A day
// is due 24 hours after the last claim, and at once on a fresh install; two
// whole days after it the calendar is back on its first day.
#include "core/Singleton.h"
#include "platform/clock/DeviceClock.h"
#include "platform/reflect/ReflectorFwd.h"

#include <optional>

namespace splashrun {
using namespace engine;

class DailyCalendar final : public Singleton<DailyCalendar> {
public:
    static constexpr const char* YEAR_SYS = "YearSYS";
    static constexpr const char* MONTH_SYS = "MonthSYS";
    static constexpr const char* DAY_SYS = "DaySYS";
    static constexpr const char* HOUR_SYS = "HourSYS";
    static constexpr const char* MINUTE_SYS = "MinuteSYS";
    static constexpr const char* SECOND_SYS = "SecondSYS";
    static constexpr const char* DAY_INDEX_KEY = "DailyDayIndex";
    static constexpr double WAIT_SECONDS = 24.0 * 3600.0;
    static constexpr double FALL_BACK_SECONDS = 2.0 * WAIT_SECONDS;

    static void Reflect(Reflector<DailyCalendar>& r);

    // Seconds left of the wait for the next day (0: the day is due). Reading
    // the clock may write: a last claim ahead of the clock (the clock was
    // turned back) is re-dated to now, so a full wait starts; two whole days
    // after the last claim the calendar falls back to its first day.
    double SecondsLeft();
    bool IsDue() { return SecondsLeft() <= 0.0; }
    // The current calendar day, 0-based.
    int DayIndex() const;
    int DayCount() const;
    // The claim of the due day: saves now as the last claim and moves to the
    // next day, in one store batch (an outer batch takes it in). False, and
    // nothing changes, when no day is due.
    bool StartTimer();
    // The developer key: the current day becomes due now.
    void MakeDue();
    std::optional<LocalDateTime> LastClaim() const;

protected:
    void OnCreate() override;

private:
    void Load();
    void SaveOpenDate(long long localSeconds);
    void SetDayIndex(int index);

    std::optional<long long> _lastClaim;  // local wall-clock seconds
    bool _loaded = false;
};

}  // namespace splashrun
