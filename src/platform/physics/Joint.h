#pragma once
// Base of the joints. A joint ties the PhysicsBody on its own object to
// `connectedBody` (or to its place in the world when none), holding the
// relative placement the two have when the joint is made.
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Joint : public Component {
public:
    Ref<PhysicsBody> connectedBody;
    glm::vec3 anchor{0.0f};            // the joint's point, this object's local space
    glm::vec3 axis{1.0f, 0.0f, 0.0f};  // the joint's axis, this object's local space
    bool enableCollision = false;      // whether the two joined bodies still collide

    static void Reflect(Reflector<Joint>& r);

    // `other` is connectedBody's Bullet body, or Bullet's fixed world body.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other) const = 0;

protected:
    // The joint frame in each body's space as they stand now; `axis` becomes
    // column `axisColumn` of the frame's basis.
    void Frames(const btRigidBody& own, const btRigidBody& other, int axisColumn, btTransform& ownFrame,
                btTransform& otherFrame) const;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
