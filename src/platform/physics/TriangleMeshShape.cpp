#include "platform/physics/TriangleMeshShape.h"

TriangleMeshShape::TriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
    : TriangleMeshStorage{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
