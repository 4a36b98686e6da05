#pragma once
// A Bullet triangle-mesh shape that owns its triangles.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

struct TriangleMeshStorage {
    std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};

class TriangleMeshShape final : private TriangleMeshStorage, public btBvhTriangleMeshShape {
public:
    // `mesh` must already hold at least one triangle.
    explicit TriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles);
};

}  // namespace engine
