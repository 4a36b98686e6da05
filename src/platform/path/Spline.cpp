/*
 * Turns authored points into a curve that is read by distance. The constructor walks the curve
 * once and fills two parallel tables, travelled distance and curve parameter. A distance query
 * first clamps or wraps its distance, then looks up the parameter in those tables and evaluates
 * the curve or its tangent there. Evaluate and Tangent need at least one segment, so their callers
 * check for that first.
 */
#include "platform/path/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Knot spacing of the centripetal curve; a tiny floor keeps repeated points finite.
float KnotStep(glm::vec3 a, glm::vec3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

// Also extrapolates when t lies outside [ta, tb], which the first pyramid row relies on: ta 0, tb
// 1, t 1.5 gives -0.5a + 1.5b. ta and tb must differ, which the floor in KnotStep ensures.
glm::vec3 Blend(glm::vec3 a, glm::vec3 b, float ta, float tb, float t) {
    return (tb - t) / (tb - ta) * a + (t - ta) / (tb - ta) * b;
}

}  // namespace

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // A forward of no length has no direction to normalise, so it gives the identity rotation.
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // Straight up or down: any right axis will do, keep world +x.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, f.y > 0 ? -1 : 1), f);
    r = glm::normalize(r);
    // The columns are right, up and forward; f and r are perpendicular units, so their cross
    // product needs no normalising.
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

Spline::Spline(Settings settings) : _settings(std::move(settings)) {
    // At least one sample per segment, since the count becomes a divisor below.
    _settings.resolution = std::max(_settings.resolution, 1);
    const int segments = segmentCount();
    if (segments == 0) return;
    // On a straight segment distance grows linearly with the parameter, so its two ends are
    // enough. Three open points at resolution 16 give 2 * 16 + 1 = 33 table entries when smooth, 3
    // when straight.
    const int perSegment = _settings.smooth ? _settings.resolution : 1;
    const int samples = segments * perSegment;
    _tableDistance.reserve(samples + 1);
    _tableParameter.reserve(samples + 1);
    glm::vec3 previous = Evaluate(0.0f);
    float travelled = 0.0f;
    for (int i = 0; i <= samples; ++i) {
        const float u = static_cast<float>(i) / perSegment;
        const glm::vec3 point = Evaluate(u);
        // Sums straight chords, so a smooth curve's length is an approximation that tightens with
        // resolution.
        travelled += glm::length(point - previous);
        previous = point;
        _tableDistance.push_back(travelled);
        _tableParameter.push_back(u);
    }
    _length = travelled;
}

int Spline::segmentCount() const {
    const int n = static_cast<int>(_settings.points.size());
    if (n < 2) return 0;
    return _settings.closed ? n : n - 1;
}

// Fills out[1] and out[2] with the segment's ends and out[0] and out[3] with the neighbours that
// shape it. Closed curves wrap the index: with 4 points, segment 0 asks for index -1 and gets
// point 3.
void Spline::ControlPoints(int segment, glm::vec3 out[4]) const {
    const auto& p = _settings.points;
    const int n = static_cast<int>(p.size());
    for (int k = 0; k < 4; ++k) {
        const int index = segment - 1 + k;
        if (_settings.closed) {
            out[k] = p[((index % n) + n) % n];
        } else if (index < 0) {
            out[k] = 2.0f * p[0] - p[1];  // mirrored phantom point: the curve starts heading at p[1]
        } else if (index >= n) {
            out[k] = 2.0f * p[n - 1] - p[n - 2];
        } else {
            out[k] = p[index];
        }
    }
}

glm::vec3 Spline::Evaluate(float u) const {
    const int segments = segmentCount();
    // u equal to the segment count falls in the last segment with f = 1, so the curve's end can be
    // reached.
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float f = std::clamp(u - static_cast<float>(segment), 0.0f, 1.0f);
    glm::vec3 c[4];
    ControlPoints(segment, c);
    if (!_settings.smooth) return glm::mix(c[1], c[2], f);
    // Barry-Goldman pyramid on centripetal knots.
    const float t0 = 0.0f;
    const float t1 = t0 + KnotStep(c[0], c[1]);
    const float t2 = t1 + KnotStep(c[1], c[2]);
    const float t3 = t2 + KnotStep(c[2], c[3]);
    // t runs only between the two middle knots, so f = 0 gives c[1] and f = 1 gives c[2]: the
    // curve passes through its points.
    const float t = t1 + f * (t2 - t1);
    const glm::vec3 a1 = Blend(c[0], c[1], t0, t1, t);
    const glm::vec3 a2 = Blend(c[1], c[2], t1, t2, t);
    const glm::vec3 a3 = Blend(c[2], c[3], t2, t3, t);
    const glm::vec3 b1 = Blend(a1, a2, t0, t2, t);
    const glm::vec3 b2 = Blend(a2, a3, t1, t3, t);
    return Blend(b1, b2, t1, t2, t);
}

glm::vec3 Spline::Tangent(float u) const {
    const float end = static_cast<float>(segmentCount());
    if (!_settings.smooth) {
        // The segment being travelled: at a corner, the one that starts there.
        const float inside = std::min(std::floor(u), end - 1.0f);
        // At the very end of the curve the last segment still counts: with end 2 and u 2, inside
        // is 1.
        return Evaluate(inside + 1.0f) - Evaluate(inside);
    }
    // A central difference; its size means nothing, as the caller normalises it. At an open end it
    // becomes one-sided.
    const float h = 1e-3f;
    float from = u - h;
    float to = u + h;
    if (!_settings.closed) {
        from = std::max(from, 0.0f);
        to = std::min(to, end);
    }
    const auto wrap = [end](float v) { return v < 0.0f ? v + end : (v > end ? v - end : v); };
    return Evaluate(wrap(to)) - Evaluate(wrap(from));
}

float Spline::ClampDistance(float distance) const {
    if (_length <= 0.0f) return 0.0f;
    if (!_settings.closed) return std::clamp(distance, 0.0f, _length);
    // fmod keeps the sign of the distance, hence the added length: for length 10, 23 becomes 3 and
    // -3 becomes 7.
    float wrapped = std::fmod(distance, _length);
    if (wrapped < 0.0f) wrapped += _length;
    return wrapped;
}

float Spline::ParameterAt(float distance) const {
    // Finds the first entry beyond the distance and interpolates from the one before. With
    // distances 0, 2, 5 and parameters 0, 1, 2, distance 3 gives f = 1/3 and parameter 1.33.
    const auto it = std::upper_bound(_tableDistance.begin(), _tableDistance.end(), distance);
    if (it == _tableDistance.begin()) return 0.0f;
    if (it == _tableDistance.end()) return _tableParameter.back();
    const size_t i = static_cast<size_t>(it - _tableDistance.begin());
    const float span = _tableDistance[i] - _tableDistance[i - 1];
    const float f = span > 0.0f ? (distance - _tableDistance[i - 1]) / span : 0.0f;
    return glm::mix(_tableParameter[i - 1], _tableParameter[i], f);
}

glm::vec3 Spline::GetPointAtDistance(float distance) const {
    if (_settings.points.empty()) return glm::vec3(0.0f);
    if (segmentCount() == 0 || _length <= 0.0f) return _settings.points.front();
    return Evaluate(ParameterAt(ClampDistance(distance)));
}

glm::vec3 Spline::GetDirectionAtDistance(float distance) const {
    if (segmentCount() == 0 || _length <= 0.0f) return {0, 0, 1};
    const glm::vec3 tangent = Tangent(ParameterAt(ClampDistance(distance)));
    const float size = glm::length(tangent);
    return size > 1e-9f ? tangent / size : glm::vec3(0, 0, 1);
}

glm::quat Spline::GetRotationAtDistance(float distance) const {
    return LookRotation(GetDirectionAtDistance(distance));
}

std::vector<glm::vec3> Spline::Sample(int count) const {
    std::vector<glm::vec3> samples;
    if (count <= 0) return samples;
    samples.reserve(count);
    if (count == 1) {
        samples.push_back(GetPointAtDistance(0.0f));
        return samples;
    }
    // For length 12 and count 4, a closed curve is sampled at 0, 3, 6, 9 and an open one at 0, 4,
    // 8, 12.
    const float step = _settings.closed ? _length / count : _length / (count - 1);
    for (int i = 0; i < count; ++i) {
        // The last open sample is taken at the exact end, free of rounding.
        const float d = (!_settings.closed && i == count - 1) ? _length : step * i;
        samples.push_back(GetPointAtDistance(d));
    }
    return samples;
}

}  // namespace engine
