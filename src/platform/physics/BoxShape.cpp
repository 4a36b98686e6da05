/*
 * Registers the box component and turns its edge lengths and the world scale into a Bullet box.
 */
#include "platform/physics/BoxShape.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(BoxShape);

void BoxShape::Reflect(Reflector<BoxShape>& r) {
    r.Inherit<Collider>();
    r.Field("size", &BoxShape::size);
}

std::unique_ptr<btCollisionShape> BoxShape::CreateShape(glm::vec3 scale, bool) const {
    // Bullet takes half extents: size (2, 1, 4) at scale (1, -3, 1) gives (1, 1.5, 2), and abs
    // keeps a mirrored scale from making them negative.
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}

}  // namespace engine
