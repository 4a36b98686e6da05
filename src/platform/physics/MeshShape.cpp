/*
 * Registers the mesh component and builds either an exact triangle shape or a convex hull from its
 * vertices. Triangles are used only for a non-convex collider that does not move; other cases,
 * including a mesh with no usable triangle, go on to the hull.
 */
#include "platform/physics/MeshShape.h"

#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/TriangleMeshShape.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(MeshShape);

void MeshShape::Reflect(Reflector<MeshShape>& r) {
    r.Inherit<Collider>();
    r.Field("convex", &MeshShape::convex);
    r.Field("vertices", &MeshShape::vertices);
    r.Field("triangles", &MeshShape::triangles);
}

namespace {
constexpr float HULL_MARGIN = 0.01f;  // metres; Bullet adds it outside the hull
}

std::unique_ptr<btCollisionShape> MeshShape::CreateShape(glm::vec3 scale, bool movable) const {
    const size_t triangleCount = triangles.size() / 3;
    if (!convex && !movable && triangleCount > 0) {
        auto mesh = std::make_unique<btTriangleMesh>();
        const int count = static_cast<int>(vertices.size());
        // Leftover indices that form no full triangle are ignored: 8 indices give two triangles.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
                Log::Error("MeshShape on \"{}\": triangle {} names a vertex outside 0..{}", sceneObject().name,
                           i / 3, count - 1);
                // Only the bad triangle is skipped; the rest still collide.
                continue;
            }
            // Scale is baked into the vertices, here and in the hull.
            mesh->addTriangle(ToBt(vertices[a] * scale), ToBt(vertices[b] * scale), ToBt(vertices[c] * scale));
        }
        if (mesh->getNumTriangles() > 0) return std::make_unique<TriangleMeshShape>(std::move(mesh));
    }
    if (!convex && movable && triangleCount > 0)
        Log::Warning("MeshShape on \"{}\": a moving body needs a convex mesh; using its convex hull",
                     sceneObject().name);
    if (vertices.empty()) {
        Log::Error("MeshShape on \"{}\": no vertices; it collides with nothing", sceneObject().name);
        // An empty compound gives the caller a valid shape instead of null.
        return std::make_unique<btCompoundShape>();
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point, so recalcLocalAabb must follow once
    // all are added.
    for (const glm::vec3& v : vertices) hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(HULL_MARGIN);
    return hull;
}

}  // namespace engine
