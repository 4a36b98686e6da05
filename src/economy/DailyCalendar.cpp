/*
 * Decides when the next daily reward is due and which calendar day it belongs to. Load brings the
 * stored day and last claim into memory, and from then on SecondsLeft derives the wait from the
 * clock on each call. Every change of the claim or the day goes through SaveOpenDate or
 * SetDayIndex, which keep memory and store in step. SecondsLeft can itself move the day back, so
 * read DayIndex after it, and before StartTimer moves the day on.
 */
#include "economy/DailyCalendar.h"

#include "core/GameConfig.h"
#include "economy/ListRotation.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(DailyCalendar);

void DailyCalendar::Reflect(Reflector<DailyCalendar>&) {}

void DailyCalendar::OnCreate() { Load(); }

// Runs on creation, or earlier if SecondsLeft or MakeDue is called first. Without a usable stored
// claim _lastClaim stays empty, which SecondsLeft reads as due.
void DailyCalendar::Load() {
    _loaded = true;
    if (GameConfig* config = GameConfig::Instance()) {
        int& dayIndex = config->DailyRewardSettings.dayIndex;
        const bool stored = Preferences::HasKey(DAY_INDEX_KEY);
        if (stored) dayIndex = Preferences::GetInt(DAY_INDEX_KEY);
        // The lower bound of 1 accepts day 0 even when the calendar has no days.
        if (dayIndex < 0 || dayIndex >= std::max(DayCount(), 1)) {
            Log::Warning("Daily reward: {} day {} is outside the calendar of {} days; starting at day 1",
                         stored ? "the stored" : "the authored", dayIndex + 1, DayCount());
            dayIndex = 0;
        }
    }

    const char* keys[] = {YEAR_SYS, MONTH_SYS, DAY_SYS, HOUR_SYS, MINUTE_SYS, SECOND_SYS};
    bool any = false;
    for (const char* key : keys) any = any || Preferences::HasKey(key);
    // No claim yet: the first day is due at once.
    if (!any) return;
    // A missing part stands for the current one, and so does a year or month of 0.
    const LocalDateTime now = DeviceClock::Now();
    const int current[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    int parts[6];
    for (int i = 0; i < 6; ++i) parts[i] = Preferences::HasKey(keys[i]) ? Preferences::GetInt(keys[i]) : current[i];
    if (parts[0] == 0) parts[0] = now.year;
    if (parts[1] == 0) parts[1] = now.month;
    const LocalDateTime stored{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    if (!stored.IsValid()) {
        Log::Warning("Daily reward: the stored last claim {}-{}-{} {}:{}:{} is no date; the day is due",
                     parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
        return;
    }
    _lastClaim = DeviceClock::SecondsOf(stored);
}

double DailyCalendar::SecondsLeft() {
    if (!_loaded) Load();
    if (!_lastClaim) return 0.0;
    const double now = DeviceClock::NowSeconds();
    double elapsed = now - static_cast<double>(*_lastClaim);
    if (elapsed < 0.0) {
        Log::Info("Daily reward: the last claim lies ahead of the clock; the wait starts again from now");
        // Rounding down keeps the saved moment from lying ahead of now, so elapsed comes out
        // between 0 and 1 second.
        SaveOpenDate(static_cast<long long>(std::floor(now)));
        elapsed = now - static_cast<double>(*_lastClaim);
    }
    // Fifty hours after a claim, for instance, the day returns to 0 and the wait is over.
    if (elapsed >= FALL_BACK_SECONDS && DayIndex() != 0) SetDayIndex(0);
    return std::max(0.0, WAIT_SECONDS - elapsed);
}

int DailyCalendar::DayIndex() const {
    const GameConfig* config = GameConfig::Instance();
    return config ? config->DailyRewardSettings.dayIndex : 0;
}

int DailyCalendar::DayCount() const {
    const GameConfig* config = GameConfig::Instance();
    return config ? static_cast<int>(config->DailyRewardSettings.coinsReward.size()) : 0;
}

// IsDue goes through SecondsLeft, so a late claim has already fallen back to day 0 before the
// index is read and moved on.
bool DailyCalendar::StartTimer() {
    if (!IsDue()) return false;
    Preferences::Batch batch;
    SaveOpenDate(static_cast<long long>(std::floor(DeviceClock::NowSeconds())));
    const int day = DayIndex();
    SetDayIndex(ListRotation::Next(day, static_cast<size_t>(DayCount())));
    return true;
}

void DailyCalendar::MakeDue() {
    if (!_loaded) Load();
    // Rounding down makes the claim at least 24 hours old, so no fraction of a second is left to
    // wait. It is still far from 48 hours, so the day is kept.
    SaveOpenDate(static_cast<long long>(std::floor(DeviceClock::NowSeconds() - WAIT_SECONDS)));
}

std::optional<LocalDateTime> DailyCalendar::LastClaim() const {
    if (!_lastClaim) return std::nullopt;
    return DeviceClock::FromSeconds(*_lastClaim);
}

void DailyCalendar::SaveOpenDate(long long localSeconds) {
    _lastClaim = localSeconds;
    const LocalDateTime t = DeviceClock::FromSeconds(localSeconds);
    Preferences::Batch batch;
    Preferences::SetInt(YEAR_SYS, t.year);
    Preferences::SetInt(MONTH_SYS, t.month);
    Preferences::SetInt(DAY_SYS, t.day);
    Preferences::SetInt(HOUR_SYS, t.hour);
    Preferences::SetInt(MINUTE_SYS, t.minute);
    Preferences::SetInt(SECOND_SYS, t.second);
}

void DailyCalendar::SetDayIndex(int index) {
    if (GameConfig* config = GameConfig::Instance()) config->DailyRewardSettings.dayIndex = index;
    Preferences::SetInt(DAY_INDEX_KEY, index);
}

}  // namespace splashrun
