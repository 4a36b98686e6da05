#pragma once
// The ribbon left behind a moving point: points older than `time` seconds drop off; the
// ribbon narrows from startWidth at the head to endWidth at the tail and fades in colour.
#include "platform/render/ColorVertex.h"

#include <deque>
#include <vector>

namespace engine {

class TrailGeometry {
public:
    float time = 0.5f;                // seconds a point stays
    float minVertexDistance = 0.1f;   // world units the head moves before a new point is kept
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool emitting = true;

    struct Point {
        glm::vec3 position;
        float born;
    };

    // Moves the head to `head` at time `now` (seconds, any clock that only grows).
    void Update(glm::vec3 head, float now);
    void Clear() { _points.clear(); }
    const std::deque<Point>& points() const { return _points; }
    // A ribbon turned to face the camera (3D trails).
    void BuildRibbon(glm::vec3 cameraPosition, float now, std::vector<ColorVertex>& out) const;
    // A ribbon lying flat in the x-y plane (screen-space trails, such as the tutorial hand's).
    void BuildFlatRibbon(float now, std::vector<ColorVertex>& out) const;

private:
    template <class Facing>
    void Build(Facing facing, float now, std::vector<ColorVertex>& out) const;
    std::deque<Point> _points;   // oldest first; back() is the head
};

}  // namespace engine
