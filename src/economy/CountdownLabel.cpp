/*
 * Turns the seconds left into fixed-width text in two steps: Split breaks them into hours, minutes
 * and seconds, and Format writes each through Part, which keeps it at two digits.
 */
#include "economy/CountdownLabel.h"

#include <algorithm>
#include <cmath>

namespace splashrun {

std::string CountdownLabel::Part(float value) {
    const int v = static_cast<int>(std::floor(value));
    if (v >= 59) return "59";
    if (v <= 0) return "00";
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

std::string CountdownLabel::Format(float hours, float minutes, float seconds) {
    return Part(hours) + ":" + Part(minutes) + ":" + Part(seconds);
}

void CountdownLabel::Split(double secondsLeft, float& hours, float& minutes, float& seconds) {
    // Whole seconds, rounded up: the label reaches 00:00:00 only when the wait is over.
    const double left = std::ceil(std::max(secondsLeft, 0.0));
    // For example, 3661.2 rounds up to 3662, which gives 1 hour, 1 minute and 2 seconds.
    const double wholeHours = std::floor(left / 3600.0);
    const double wholeMinutes = std::floor((left - wholeHours * 3600.0) / 60.0);
    hours = static_cast<float>(wholeHours);
    minutes = static_cast<float>(wholeMinutes);
    seconds = static_cast<float>(left - wholeHours * 3600.0 - wholeMinutes * 60.0);
}

}  // namespace splashrun
