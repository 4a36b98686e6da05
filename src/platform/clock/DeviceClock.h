#pragma once
// The device's local date and time, behind a switch tests and reviewers can set.
#include <optional>
#include <string_view>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;

    // A real calendar date (years 1 to 9999) and a time of day with seconds 0 to 59.
    bool IsValid() const;
    // "2026-12-24T10:00:00"; none for anything else or an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);
};

class DeviceClock {
public:
    static LocalDateTime Now();
    // Now as local wall-clock seconds since 1970-01-01 00:00:00, with the
    // fraction of the current second.
    static double NowSeconds();
    // Sets the clock to a local time; from then on it moves with the game's
    // unscaled time (so a headless run repeats). None returns to the device.
    static void Set(std::optional<LocalDateTime> start);

    // Local wall-clock seconds since 1970-01-01 00:00:00, and back.
    static long long SecondsOf(const LocalDateTime& t);
    static LocalDateTime FromSeconds(long long seconds);
    // Seconds from `from` to `to`, both local times.
    static long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
    // Milliseconds since the epoch, for seeding and event stamps.
    static long long EpochMilliseconds();
};

}  // namespace engine
