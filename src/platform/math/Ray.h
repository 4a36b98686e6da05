#pragma once
// A half-line in world space. Cameras make unit-length directions; casts
// normalise whatever they are given.
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace engine
