/*
 * Holds the unwrapped z angle beside the transform, seeded from it on creation, and leaves the x
 * and y angles as they are read.
 */
#include "platform/physics/PhysicsBody2D.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(PhysicsBody2D);

void PhysicsBody2D::OnCreate() { _rotation = transform().localEulerAngles().z; }

void PhysicsBody2D::SetRotation(float degrees) {
    _rotation = degrees;
    glm::vec3 euler = transform().localEulerAngles();
    euler.z = degrees;
    transform().SetLocalEulerAngles(euler);
}

}  // namespace engine
