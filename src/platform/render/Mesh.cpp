/*
 * Copies a CPU mesh into GL buffers and draws it as indexed triangles. Upload interleaves the
 * separate attribute arrays, records the layout in a vertex array and keeps the bounds, so the
 * MeshData can be discarded afterwards. Draw then needs just that vertex array and the index
 * count. Creation, drawing and destruction all need a current GL context.
 */
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

namespace {
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};
}  // namespace

// The four attribute arrays must be equally long, as MeshData::Validate checks, because the loop
// indexes them all by the position count.
std::shared_ptr<Mesh> Mesh::Upload(const MeshData& data) {
    std::vector<Vertex> vertices(data.vertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals[i], data.uvs[i], data.colors[i]};
    }
    std::shared_ptr<Mesh> mesh(new Mesh());
    mesh->_indexCount = static_cast<int>(data.indices.size());
    mesh->_boundsMin = data.BoundsMin();
    mesh->_boundsMax = data.BoundsMax();
    glGenVertexArrays(1, &mesh->_vao);
    glGenBuffers(1, &mesh->_vbo);
    glGenBuffers(1, &mesh->_ibo);
    glBindVertexArray(mesh->_vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array stores this binding, so it must be bound first and stay bound; Draw relies
    // on it when passing a null index offset.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return mesh;
}

Mesh::~Mesh() {
    glDeleteBuffers(1, &_ibo);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

// Leaves the vertex array bound; the shader program and its uniforms must be set beforehand.
void Mesh::Draw() const {
    glBindVertexArray(_vao);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
