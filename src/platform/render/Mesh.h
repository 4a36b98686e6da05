#pragma once
// A mesh in GL buffers: one vertex array with position, normal, uv and colour (slots 0-3).
#include "platform/render/MeshData.h"

#include <memory>

namespace engine {

class Mesh {
public:
    static std::shared_ptr<Mesh> Upload(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Draw() const;
    int indexCount() const { return _indexCount; }
    glm::vec3 boundsMin() const { return _boundsMin; }
    glm::vec3 boundsMax() const { return _boundsMax; }

private:
    Mesh() = default;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    int _indexCount = 0;
    glm::vec3 _boundsMin{0.0f}, _boundsMax{0.0f};
};

}  // namespace engine
