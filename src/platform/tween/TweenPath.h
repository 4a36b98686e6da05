#pragma once
// A path through points, sampled by arc length so a path tween moves at an even pace.
// Catmull-Rom paths are flattened into `resolution` straight pieces per segment.
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class PathType : std::uint8_t { Linear, CatmullRom };

// Which way a path tween turns its target while moving.
enum class PathOrientation : std::uint8_t {
    None,
    LookAhead,  // forward (+z) towards a point a little further on, up stays +y
    TopDown2D,  // turns about z only, so that the target's up (+y) follows the path in the xy plane
};

struct PathOptions {
    PathType type = PathType::Linear;
    PathOrientation orientation = PathOrientation::None;
    int resolution = 10;      // pieces per segment of a curved path
    float lookAhead = 0.01f;  // fraction of the path ahead the target looks at
};

class TweenPath {
public:
    // Reuses its storage: building again after the first time allocates nothing
    // unless the path grew.
    void Build(PathType type, std::span<const glm::vec3> points, int resolution);
    // The point at fraction t of the path's length; exact first and last points at 0 and 1.
    glm::vec3 Sample(float t) const;
    // Direction of travel at fraction t, zero when the path has no length.
    glm::vec3 Direction(float t, float lookAhead) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

private:
    std::vector<glm::vec3> _points;  // the polyline
    std::vector<float> _lengths;     // cumulative length at each polyline point
};

}  // namespace engine
