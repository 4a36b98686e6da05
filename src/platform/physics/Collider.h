#pragma once
// Base of the collision shapes. A collider moves with the nearest PhysicsBody on
// its object or an ancestor; without one it is static. A trigger reports
// OnTriggerEntered and pushes nothing. Shape fields are read when the collider
// is enabled (and when its world scale changes); disable and enable it to
// apply other edits.
#include "platform/physics/SurfaceMaterial.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace engine {

class PhysicsBody;

class Collider : public Component {
public:
    bool isTrigger = false;
    SurfaceMaterial material;
    glm::vec3 center{0.0f};  // shape centre in the object's local space

    static void Reflect(Reflector<Collider>& r);

    // The body this collider moves with, or nullptr when static.
    PhysicsBody* attachedPhysicsBody() const;

    // A Bullet shape at the given world scale; `movable` shapes must be convex.
    virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale, bool movable) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
