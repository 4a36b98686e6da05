#pragma once
#include <glm/glm.hpp>

namespace engine {

// One point of a contact. `normal` points from the other collider towards the
// receiver (the way the receiver is pushed).
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // metres; negative while penetrating
};

}  // namespace engine
