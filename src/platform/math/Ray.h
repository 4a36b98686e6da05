#pragma once
// A half-line in world space; `direction` need not be normalised (casts normalise it).
#include <glm/glm.hpp>

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};
