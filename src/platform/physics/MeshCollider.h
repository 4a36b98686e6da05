#pragma once
// A collider from a vertex list: its convex hull, or (static and kinematic
// only) the exact triangles. A moving body always gets the convex hull.
#include "platform/physics/Collider.h"

#include <vector>

class MeshCollider final : public Collider {
public:
    bool convex = false;
    std::vector<glm::vec3> vertices;  // local units
    std::vector<int> triangles;       // three vertex indices per triangle

    static void Reflect(Reflector<MeshCollider>& r) {
        r.Inherit<Collider>();
        r.Field("convex", &MeshCollider::convex);
        r.Field("vertices", &MeshCollider::vertices);
        r.Field("triangles", &MeshCollider::triangles);
    }
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};
