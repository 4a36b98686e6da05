#pragma once
// The geometry of a wheel of n equal segments in whole degrees. Segment k
// is under the pointer for every rest angle from k × width to (k + 1) × width
// (modulo 360); with n not dividing 360 the last 360 − n × width degrees are
// never a rest angle. A spin comes to rest at FINAL_TURNS whole turns plus
// k × width plus an offset kept margin() degrees clear of both borders.
#include <optional>

namespace splashrun {

class WheelSegments {
public:
    static constexpr int MAX_SEGMENTS = 360;  // one degree each, the narrowest whole-degree segment
    static constexpr float FINAL_TURNS_DEGREES = 1440.0f;

    // None for 0 segments, a negative count or more than MAX_SEGMENTS.
    static std::optional<WheelSegments> For(int count);

    int count() const { return _count; }
    int width() const { return 360 / _count; }
    // 15 % of the width, in whole degrees.
    int margin() const { return width() * 15 / 100; }
    // The random offset into a segment: from margin() included to width() − margin() excluded.
    int offsetMin() const { return margin(); }
    int offsetMaxExclusive() const { return width() - margin(); }
    // A segment index brought into 0..count − 1.
    int Clamp(int segment) const;
    // Where a spin to `segment` with `offset` degrees into it comes to rest.
    float FinalAngle(int segment, int offset) const;
    // The segment under the pointer at `angle` (any number of turns, either
    // sign); none in the uncovered gap after the last segment.
    std::optional<int> SegmentAt(float angle) const;
    // An angle folded into 0 included to 360 excluded.
    static float WithinOneTurn(float angle);

private:
    explicit WheelSegments(int count) : _count(count) {}
    int _count;
};

}  // namespace splashrun
