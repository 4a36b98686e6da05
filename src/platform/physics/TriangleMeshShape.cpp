/*
 * Moves the triangles into the first base, so they exist before the Bullet shape takes their
 * pointer.
 */
#include "platform/physics/TriangleMeshShape.h"

namespace engine {

TriangleMeshShape::TriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
    : TriangleMeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}

}  // namespace engine
