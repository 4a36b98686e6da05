#pragma once
// A body the physics world moves. Colliders on its object, and on descendants
// without a body of their own, make up its shape. Requests made between steps
// (forces, velocities, flag changes) take effect at the start of the next step.
#include "platform/physics/ForceKind.h"
#include "platform/physics/BodyConstraints.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace engine {

class BodyRecord;

class PhysicsBody final : public Component {
public:
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // linear damping, 1/s
    float angularDrag = 0.05f;  // angular damping, 1/s
    bool useGravity = true;
    bool isKinematic = false;   // moved by its transform, pushes others, feels nothing
    BodyConstraints constraints;

    static void Reflect(Reflector<PhysicsBody>& r);

    glm::vec3 velocity() const;          // m/s
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;   // rad/s, world axes
    void SetAngularVelocity(glm::vec3 angularVelocity);
    // Kinematic bodies glide there during the next step; others are placed.
    void MoveTo(glm::vec3 position);
    void TurnTo(glm::quat rotation);

    void ApplyForce(glm::vec3 force, ForceKind mode = ForceKind::Force);
    // The force given in the body's local axes.
    void ApplyLocalForce(glm::vec3 localForce, ForceKind mode = ForceKind::Force);
    // A force at a world point: pushes and turns about the centre of mass (the body's origin).
    void ApplyForceAtPoint(glm::vec3 force, glm::vec3 worldPoint, ForceKind mode = ForceKind::Force);
    void ApplyTorque(glm::vec3 torque, ForceKind mode = ForceKind::Force);
    void ApplyLocalTorque(glm::vec3 localTorque, ForceKind mode = ForceKind::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class BodyRecord;
    friend class PhysicsWorld;
    BodyRecord* _body = nullptr;  // set by the world while the body exists
    // Requests waiting for the next step, in world axes.
    glm::vec3 _force{0.0f};
    glm::vec3 _impulse{0.0f};
    glm::vec3 _torque{0.0f};
    glm::vec3 _angularImpulse{0.0f};
    glm::vec3 _angularAcceleration{0.0f};
    glm::vec3 _angularVelocityChange{0.0f};
    std::optional<glm::vec3> _setVelocity;
    std::optional<glm::vec3> _setAngularVelocity;
    bool _wakeRequested = false;
};

}  // namespace engine
