/*
 * Builds a Bullet sphere whose radius follows the largest absolute scale axis, so a mirrored scale
 * still counts.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(SphereCollider);

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale, bool) const {
    const glm::vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}
