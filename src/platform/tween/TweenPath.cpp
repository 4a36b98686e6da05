/*
 * Flattens control points into a polyline with the running length at each vertex, then answers
 * queries by fraction of the total length. Build fills both vectors with equal counts, and Sample
 * depends on that pairing; before a Build with points, it returns the origin. Direction is the
 * normalized difference of two Sample calls.
 */
#include "platform/tween/TweenPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void TweenPath::Build(PathType type, std::span<const glm::vec3> points, int resolution) {
    _points.clear();
    _lengths.clear();
    if (points.empty()) return;
    if (type == PathType::Linear || points.size() < 2) {
        _points.assign(points.begin(), points.end());
    } else {
        // A resolution below 1 still gives one straight piece per segment. Four points at
        // resolution 10 become 1 + 3 * 10 = 31 vertices.
        int pieces = std::max(1, resolution);
        std::size_t last = points.size() - 1;
        _points.push_back(points[0]);
        for (std::size_t i = 0; i < last; ++i) {
            // Mirrored phantom points at the ends keep the curve through the first and last points.
            glm::vec3 before = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
            glm::vec3 after = i + 1 == last ? 2.0f * points[last] - points[last - 1] : points[i + 2];
            for (int k = 1; k < pieces; ++k)
                _points.push_back(CatmullRom(before, points[i], points[i + 1], after, static_cast<float>(k) / pieces));
            _points.push_back(points[i + 1]);
        }
    }
    float total = 0.0f;
    _lengths.push_back(0.0f);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        total += glm::distance(_points[i - 1], _points[i]);
        _lengths.push_back(total);
    }
}

glm::vec3 TweenPath::Sample(float t) const {
    if (_points.empty()) return glm::vec3(0.0f);
    if (t <= 0.0f) return _points.front();
    if (t >= 1.0f || Length() <= 0.0f) return _points.back();
    float at = t * Length();
    // Finds the first vertex strictly beyond the distance, which skips zero-length pieces. With
    // lengths 0, 1, 3 and t = 0.5, the distance 1.5 gives i = 2 and f = 0.25.
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), at);
    std::size_t i = static_cast<std::size_t>(it - _lengths.begin());
    if (i >= _points.size()) return _points.back();
    float span = _lengths[i] - _lengths[i - 1];
    float f = span > 0.0f ? (at - _lengths[i - 1]) / span : 0.0f;
    return _points[i - 1] + (_points[i] - _points[i - 1]) * f;
}

glm::vec3 TweenPath::Direction(float t, float lookAhead) const {
    float ahead = std::max(lookAhead, 1e-4f);
    // Near the end the window slides back instead of shrinking: t = 1 with 0.01 ahead compares the
    // points at 0.99 and 1.
    glm::vec3 from = Sample(std::min(t, 1.0f - ahead));
    glm::vec3 to = Sample(std::min(t, 1.0f - ahead) + ahead);
    glm::vec3 d = to - from;
    float length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(0.0f);
}

}  // namespace engine
