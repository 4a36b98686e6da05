/*
 * Reflects the radius beside the inherited collider fields and turns it into a Bullet sphere.
 */
#include "platform/physics/SphereShape.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(SphereShape);

void SphereShape::Reflect(Reflector<SphereShape>& r) {
    r.Inherit<Collider>();
    r.Field("radius", &SphereShape::radius);
}

std::unique_ptr<btCollisionShape> SphereShape::CreateShape(glm::vec3 scale, bool) const {
    const glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch: radius 0.5 under scale (-3, 1, 2) becomes 1.5.
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
