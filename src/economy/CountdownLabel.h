#pragma once
// The daily countdown as its label reads: "HH:MM:SS".
#include <string>

namespace splashrun {

class CountdownLabel {
public:
    // Each value is rounded down to v, then written "59" when v is 59 or more,
    // "00" when it is 0, else with a leading 0 below 10: (23, 59, 60) reads
    // 23:59:59, (0, 5, 9.5) reads 00:05:09.
    static std::string Format(float hours, float minutes, float seconds);
    // Seconds left, rounded up to whole seconds, into hours, minutes and
    // seconds: 86400 is (24, 0, 0), 0.4 is (0, 0, 1), so the label reads
    // 00:00:00 exactly when the wait is over.
    static void Split(double secondsLeft, float& hours, float& minutes, float& seconds);

private:
    static std::string Part(float value);
};

}  // namespace splashrun
