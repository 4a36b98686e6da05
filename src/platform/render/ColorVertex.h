#pragma once
// Vertex of geometry rebuilt every frame: particles, trails, 2D quads and text.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct ColorVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

}  // namespace engine
