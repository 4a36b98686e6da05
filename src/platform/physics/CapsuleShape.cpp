/*
 * Registers the capsule component and builds a Bullet capsule along the chosen local axis, fitting
 * radius and length to a possibly uneven world scale.
 */
#include "platform/physics/CapsuleShape.h"

#include "platform/physics/BulletMath.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(CapsuleShape);

void CapsuleShape::Reflect(Reflector<CapsuleShape>& r) {
    r.Inherit<Collider>();
    r.Field("radius", &CapsuleShape::radius);
    r.Field("height", &CapsuleShape::height);
    r.Field("direction", &CapsuleShape::direction);
}

std::unique_ptr<btCollisionShape> CapsuleShape::CreateShape(glm::vec3 scale, bool) const {
    const glm::vec3 s = glm::abs(scale);
    // The enum's order X, Y, Z doubles as the vector index, so reordering it would scale the wrong
    // component.
    const int axis = static_cast<int>(direction);
    // A capsule's cross-section stays round, so the larger of the two sideways scales wins. With
    // radius 0.5, height 2, direction Y and scale (1, 3, 2), across is 2, r is 1 and straight is 6
    // - 2 = 4.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = radius * across;
    // Bullet's height is the straight part between the two cap centres.
    const float straight = std::max(0.0f, height * s[axis] - 2.0f * r);
    switch (direction) {
        case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        case CapsuleDirection::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace engine
