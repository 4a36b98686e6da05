#pragma once
// A body the physics world moves. Colliders on its object, and on descendants
// without a body of their own, make up its shape. Requests made between steps
// (forces, velocities, flag changes) take effect at the start of the next step.
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/reflect/Reflector.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

class PhysicsBody;

class Rigidbody final : public Component {
public:
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // linear damping, 1/s
    float angularDrag = 0.05f;  // angular damping, 1/s
    bool useGravity = true;
    bool isKinematic = false;   // moved by its transform, pushes others, feels nothing
    RigidbodyConstraints constraints;

    static void Reflect(Reflector<Rigidbody>& r) {
        r.Field("mass", &Rigidbody::mass);
        r.Field("drag", &Rigidbody::drag);
        r.Field("angularDrag", &Rigidbody::angularDrag);
        r.Field("useGravity", &Rigidbody::useGravity);
        r.Field("isKinematic", &Rigidbody::isKinematic);
        r.Field("constraints", &Rigidbody::constraints);
    }

    glm::vec3 velocity() const;          // m/s
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;   // rad/s, world axes
    void SetAngularVelocity(glm::vec3 angularVelocity);
    // Kinematic bodies glide there during the next step; others are placed.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // The force given in the body's local axes.
    void AddRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
    // A force at a world point: pushes and turns about the centre of mass (the body's origin).
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(glm::vec3 localTorque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    PhysicsBody* _body = nullptr;  // set by the world while the body exists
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
