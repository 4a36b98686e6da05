#include "platform/clock/DeviceClock.h"

#include <ctime>

namespace engine {

namespace {
std::optional<LocalDateTime> fixedNow;

long long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

long long SecondsOf(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}
}  // namespace

LocalDateTime DeviceClock::Now() {
    if (fixedNow) return *fixedNow;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DeviceClock::Set(std::optional<LocalDateTime> fixed) { fixedNow = fixed; }

long long DeviceClock::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return SecondsOf(to) - SecondsOf(from);
}

long long DeviceClock::EpochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
