/*
 * Declares the box component: reflected edge lengths on top of the common collider fields, read
 * when a shape is created.
 */
#pragma once
#include "platform/physics/Collider.h"
#include "platform/reflect/ReflectorFwd.h"

namespace engine {

class BoxShape final : public Collider {
public:
    glm::vec3 size{1.0f};  // full edge lengths, local units

    static void Reflect(Reflector<BoxShape>& r);
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};

}  // namespace engine
