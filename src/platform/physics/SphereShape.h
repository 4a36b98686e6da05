#pragma once
#include "platform/physics/Collider.h"
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

class SphereShape final : public Collider {
public:
    float radius = 0.5f;  // local units, scaled by the largest scale axis

    static void Reflect(Reflector<SphereShape>& r);
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};

}  // namespace engine
