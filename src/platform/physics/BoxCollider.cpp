/*
 * Builds a Bullet box from half extents: size 2 at scale -3 gives 3, never negative.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(BoxCollider);

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale, bool) const {
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}
