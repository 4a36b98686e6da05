#pragma once
// A collider from a vertex list: its convex hull, or (static and kinematic
// only) the exact triangles. A moving body always gets the convex hull.
#include "platform/physics/Collider.h"
#include "platform/reflect/ReflectorFwd.h"

#include <vector>

namespace engine {

class MeshShape final : public Collider {
public:
    bool convex = false;
    std::vector<glm::vec3> vertices;  // local units
    std::vector<int> triangles;       // three vertex indices per triangle

    static void Reflect(Reflector<MeshShape>& r);
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};

}  // namespace engine
