/*
 * Builds, merges and checks indexed triangle meshes held in parallel arrays. AddVertex grows all
 * four attribute arrays together and returns the index that AddTriangle expects, so vertices come
 * before the triangles using them. The arrays are public, so Validate exists to confirm that they
 * still agree.
 */
#include "platform/render/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {

uint32_t MeshData::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, glm::vec4 color) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors.push_back(color);
    return static_cast<uint32_t>(positions.size() - 1);
}

// The cross product tells which way (a, b, c) faces. With a = (0,0,0), b = (1,0,0), c = (0,0,1) it
// is (0,-1,0), so for outward = +y the dot is -1 and (a, c, b) is stored. A dot of zero keeps the
// given order.
void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward) {
    const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. It
    // needs an invertible transform: a zero scale on an axis has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns faces inside out unless the order is flipped back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i < other.positions.size(); ++i) {
        AddVertex(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)),
                  glm::normalize(normalMatrix * other.normals[i]), other.uvs[i], other.colors[i]);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

void MeshData::SetColor(glm::vec4 color) { std::fill(colors.begin(), colors.end(), color); }

// Vertices are no longer shared, so indices simply count 0, 1, 2 and up, while the winding stays
// as it was.
MeshData MeshData::FlatShaded() const {
    MeshData flat;
    flat.positions.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        const float length = glm::length(face);
        // A zero-area triangle has no direction of its own, so it borrows its first vertex's
        // normal instead of dividing by zero.
        face = length > 0.0f ? face / length : normals[a];
        for (uint32_t v : {a, b, c}) {
            flat.indices.push_back(flat.AddVertex(positions[v], face, uvs[v], colors[v]));
        }
    }
    return flat;
}

glm::vec3 MeshData::BoundsMin() const {
    if (positions.empty()) return glm::vec3(0.0f);
    glm::vec3 result(std::numeric_limits<float>::max());
    for (const auto& p : positions) result = glm::min(result, p);
    return result;
}

glm::vec3 MeshData::BoundsMax() const {
    if (positions.empty()) return glm::vec3(0.0f);
    // lowest() and not min(), which is the smallest positive float and would win over a mesh lying
    // wholly below zero.
    glm::vec3 result(std::numeric_limits<float>::lowest());
    for (const auto& p : positions) result = glm::max(result, p);
    return result;
}

// Reports the first problem found. Sizes are compared first, so the index test against n holds for
// all four arrays.
std::string MeshData::Validate() const {
    const size_t n = positions.size();
    if (normals.size() != n || uvs.size() != n || colors.size() != n) {
        return fmt::format("{} positions but {} normals, {} uvs, {} colors", n, normals.size(), uvs.size(),
                           colors.size());
    }
    if (indices.size() % 3 != 0) return fmt::format("{} indices is not a whole number of triangles", indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= n) return fmt::format("index {} is {}, past the {} vertices", i, indices[i], n);
    }
    return {};
}

}  // namespace engine
