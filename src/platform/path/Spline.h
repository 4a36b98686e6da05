#pragma once
// A curve through authored points, parameterised by arc length: straight
// segments, or a centripetal Catmull-Rom curve (no cusps or loops inside a
// segment, whatever the spacing of the points). Distances are in the units of
// the points; an open curve clamps distances to [0, length], a closed one
// wraps them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class Spline {
public:
    struct Settings {
        std::vector<glm::vec3> points;
        bool closed = false;
        bool smooth = true;
        int resolution = 16;  // lookup samples per segment of a smooth curve
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    Spline() = default;
    explicit Spline(Settings settings);

    const Settings& settings() const { return _settings; }
    float length() const { return _length; }

    glm::vec3 GetPointAtDistance(float distance) const;
    // Unit tangent in the direction of travel; +z for a curve of no length.
    glm::vec3 GetDirectionAtDistance(float distance) const;
    // +z along the direction of travel, +y as close to world up as it can be.
    glm::quat GetRotationAtDistance(float distance) const;
    // `count` points evenly spaced by distance, both ends included on an open
    // curve; on a closed curve the last point stops one step short of the
    // start, so a line strip closes back to the first point.
    std::vector<glm::vec3> Sample(int count) const;

    // Distance mapped into [0, length]: clamped when open, wrapped when closed.
    float ClampDistance(float distance) const;

private:
    int segmentCount() const;
    glm::vec3 Evaluate(float u) const;
    glm::vec3 Tangent(float u) const;
    void ControlPoints(int segment, glm::vec3 out[4]) const;
    // Curve parameter (segment index + fraction) at a distance already in range.
    float ParameterAt(float distance) const;

    Settings _settings;
    std::vector<float> _tableDistance;   // cumulative distance at each sample
    std::vector<float> _tableParameter;  // curve parameter at each sample
    float _length = 0.0f;
};

// Rotation whose +z is `forward` and whose +y leans towards `up`.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

}  // namespace engine
