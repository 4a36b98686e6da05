#include "platform/render/TrailGeometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

void TrailGeometry::Update(glm::vec3 head, float now) {
    while (!_points.empty() && now - _points.front().born > time) _points.pop_front();
    if (!emitting) return;
    // back() is the live head; it is left behind as a kept point once it is far enough from
    // the last kept one, otherwise it just follows the object.
    if (_points.size() >= 2 &&
        glm::distance(_points[_points.size() - 2].position, _points.back().position) < minVertexDistance) {
        _points.back() = {head, now};
        return;
    }
    _points.push_back({head, now});
}

template <class Facing>
void TrailGeometry::Build(Facing facing, float now, std::vector<ColorVertex>& out) const {
    if (_points.size() < 2) return;
    const size_t n = _points.size();
    std::vector<ColorVertex> edge;   // left, right per point
    edge.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = _points[i].position;
        const glm::vec3 along = _points[std::min(i + 1, n - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        glm::vec3 side = glm::cross(along, facing(p));
        const float length = glm::length(side);
        side = length > 1e-6f ? side / length : glm::vec3(0.0f);
        // 0 at the head, 1 at a point about to expire.
        const float age = glm::clamp((now - _points[i].born) / std::max(time, 1e-4f), 0.0f, 1.0f);
        const float width = glm::mix(startWidth, endWidth, age) * 0.5f;
        const glm::vec4 color = glm::mix(startColor, endColor, age);
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        edge.push_back({p - side * width, {0.0f, v}, color});
        edge.push_back({p + side * width, {1.0f, v}, color});
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const ColorVertex& a = edge[i * 2];
        const ColorVertex& b = edge[i * 2 + 1];
        const ColorVertex& c = edge[i * 2 + 2];
        const ColorVertex& d = edge[i * 2 + 3];
        out.insert(out.end(), {a, b, d, a, d, c});
    }
}

void TrailGeometry::BuildRibbon(glm::vec3 cameraPosition, float now, std::vector<ColorVertex>& out) const {
    Build([cameraPosition](glm::vec3 p) { return cameraPosition - p; }, now, out);
}

void TrailGeometry::BuildFlatRibbon(float now, std::vector<ColorVertex>& out) const {
    Build([](glm::vec3) { return glm::vec3(0.0f, 0.0f, 1.0f); }, now, out);
}

}  // namespace engine
