/*
 * Declares a box collider that adds reflected edge lengths to its inherited fields and overrides
 * shape creation for a given scale.
 */
#pragma once
#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};  // full edge lengths, local units

    static void Reflect(Reflector<BoxCollider>& r) {
        r.Inherit<Collider>();
        r.Field("size", &BoxCollider::size);
    }
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const override;
};
