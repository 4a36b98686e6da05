/*
 * Tells local time as seconds on a plain calendar, read from the device or counted on from a time
 * that was set. Now and NowSeconds share that choice, and Set switches it for every caller at
 * once. Dates and seconds convert into each other through a day count from 1970-01-01, with no
 * time zone involved; only the device reading applies the local zone.
 */
#include "platform/clock/DeviceClock.h"

#include "platform/loop/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
struct SetClock {
    double startSeconds;    // local wall-clock seconds at the moment it was set
    double setAtRealTime;   // Time::RealSecondsExact() at that moment
};
// Empty while the device's own clock is in use.
std::optional<SetClock> setClock;

constexpr long long SECONDS_PER_DAY = 86400;

// Years are taken to begin in March, so the leap day comes last and month lengths follow one
// formula. 1970-01-01 becomes year 1969, month 10, day 306 of that year, and the result is 0.
long long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // Integer division rounds toward zero; taking off 399 first rounds negative years down, which
    // keeps `yoe` in 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same years starting in March: day 0 gives `doy` 306, `mp`
// 10 and so January 1.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days passed so far are taken out before dividing by 365; otherwise the last days of
    // a cycle would slip into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the shifted year, so they belong to the next calendar year.
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// `month` must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

double DeviceNowSeconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    const double fraction =
        duration<double>(now - system_clock::from_time_t(whole)).count();
    // to_time_t may round up instead of down, which would make the fraction negative; the clamp
    // keeps the result within the second that localtime_r broke down.
    return static_cast<double>(DeviceClock::SecondsOf(t)) + std::clamp(fraction, 0.0, 0.999999);
}
}  // namespace

bool LocalDateTime::IsValid() const {
    // The month is tested before DaysInMonth uses it as an index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    static constexpr std::string_view PATTERN = "dddd-dd-ddTdd:dd:dd";
    // With the length fixed here and the digits checked below, `number` can read its positions
    // without further tests.
    if (text.size() != PATTERN.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (PATTERN[i] == 'd' ? !digit : text[i] != PATTERN[i]) return std::nullopt;
    }
    const auto number = [text](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const LocalDateTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    if (!t.IsValid()) return std::nullopt;
    return t;
}

double DeviceClock::NowSeconds() {
    // Set to 10:00:00 when real time stood at 5 s, the clock reads 10:00:02.5 at 7.5 s.
    if (setClock) return setClock->startSeconds + (Time::RealSecondsExact() - setClock->setAtRealTime);
    return DeviceNowSeconds();
}

// Floor, not a plain cast, so times before 1970 also round down: -0.5 becomes -1, which is
// 1969-12-31 23:59:59.
LocalDateTime DeviceClock::Now() { return FromSeconds(static_cast<long long>(std::floor(NowSeconds()))); }

void DeviceClock::Set(std::optional<LocalDateTime> start) {
    if (!start) {
        setClock.reset();
        return;
    }
    setClock = SetClock{static_cast<double>(SecondsOf(*start)), Time::RealSecondsExact()};
}

long long DeviceClock::SecondsOf(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * SECONDS_PER_DAY + t.hour * 3600LL + t.minute * 60LL + t.second;
}

LocalDateTime DeviceClock::FromSeconds(long long seconds) {
    long long days = seconds / SECONDS_PER_DAY;
    long long rest = seconds % SECONDS_PER_DAY;
    // The remainder takes the sign of `seconds`: -1 gives day 0 and rest -1, corrected here to day
    // -1 and rest 86399.
    if (rest < 0) {
        rest += SECONDS_PER_DAY;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

// Negative when `to` is the earlier one. Each day counts as 86400 seconds, so a daylight-saving
// change in between does not show.
long long DeviceClock::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return SecondsOf(to) - SecondsOf(from);
}

// Reads the system clock even while another time is set, so Set has no effect here.
long long DeviceClock::EpochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
