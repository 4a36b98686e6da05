/*
 * Keeps a z angle in degrees beside the transform, read from it on Awake and written to both by
 * SetRotation.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::Awake() { _rotation = transform().localEulerAngles().z; }

void Rigidbody2D::SetRotation(float degrees) {
    _rotation = degrees;
    glm::vec3 euler = transform().localEulerAngles();
    euler.z = degrees;
    transform().SetLocalEulerAngles(euler);
}
