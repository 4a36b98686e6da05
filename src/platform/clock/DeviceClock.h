#pragma once
// The device's local date and time, behind a switch tests can set.
#include <chrono>
#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class DeviceClock {
public:
    static LocalDateTime Now();
    // Freezes the clock at a given local time (tests, developer tools); nullopt
    // returns to the device clock.
    static void Set(std::optional<LocalDateTime> fixed);
    // Seconds from `from` to `to`, both local times.
    static long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
    // Milliseconds since the epoch, for seeding and event stamps.
    static long long EpochMilliseconds();
};

}  // namespace engine
