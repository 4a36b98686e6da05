#pragma once
// A mesh on the CPU: indexed triangles with per-vertex normal, texture coordinate and colour.
// Outward faces satisfy dot(cross(b - a, c - a), outward) > 0 (see CameraView for why).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class MeshData {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }

    uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color = glm::vec4(1.0f));
    // Adds triangle (a, b, c), reordered if needed so that it faces `outward`.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward);
    // Appends another mesh moved by `transform` (normals follow its rotation and scale).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    void SetColor(glm::vec4 color);

    // The low-poly look: every triangle gets its own three vertices and its face normal.
    MeshData FlatShaded() const;
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
    // Empty string when sizes agree and every index is in range; else what is wrong.
    std::string Validate() const;
};

}  // namespace engine
