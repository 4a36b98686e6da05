/*
 * Converts between segment indexes and angles through width(), a whole-number division of 360. For
 * lets through only counts from 1 to 360, so width() never divides by zero and is at least 1.
 */
#include "economy/WheelSegments.h"

#include <algorithm>
#include <cmath>

namespace splashrun {

std::optional<WheelSegments> WheelSegments::For(int count) {
    if (count < 1 || count > MAX_SEGMENTS) return std::nullopt;
    return WheelSegments(count);
}

int WheelSegments::Clamp(int segment) const { return std::clamp(segment, 0, _count - 1); }

float WheelSegments::FinalAngle(int segment, int offset) const {
    // With 8 segments the width is 45, so segment 2 at offset 10 rests at 1440 + 90 + 10 = 1540.
    return FINAL_TURNS_DEGREES + static_cast<float>(Clamp(segment) * width() + offset);
}

std::optional<int> WheelSegments::SegmentAt(float angle) const {
    const int segment = static_cast<int>(std::floor(WithinOneTurn(angle) / static_cast<float>(width())));
    // With 7 segments of 51 degrees, 358 gives index 7, which is in the gap.
    if (segment >= _count) return std::nullopt;
    return segment;
}

float WheelSegments::WithinOneTurn(float angle) {
    // fmod keeps the sign: -450 folds to -90, then to 270.
    const float folded = std::fmod(angle, 360.0f);
    const float positive = folded < 0.0f ? folded + 360.0f : folded;
    // fmod of a tiny negative angle plus 360 rounds up to exactly 360.
    return positive >= 360.0f ? 0.0f : positive;
}

}  // namespace splashrun
