/*
 * Collects what callers ask of a body until the physics world's next step instead of changing the
 * simulated body at once. Forces and torques add up in separate sums, by how they scale with mass
 * and time, while a set velocity replaces the one set before it. Moves go straight to the
 * transform. Registration with the scene's PhysicsWorld lasts from enabling to disabling.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(Rigidbody);

glm::vec3 Rigidbody::velocity() const {
    // A velocity still waiting for the step wins, so a caller reads back what it just set; with no
    // body either, the answer is zero.
    if (_setVelocity) return *_setVelocity;
    return _body ? _body->LinearVelocity() : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    _setVelocity = velocity;
    _wakeRequested = true;
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (_setAngularVelocity) return *_setAngularVelocity;
    return _body ? _body->AngularVelocity() : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
    _setAngularVelocity = angularVelocity;
    _wakeRequested = true;
}

void Rigidbody::MovePosition(glm::vec3 position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(glm::quat rotation) { transform().SetRotation(rotation); }

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        // Stored as the force it needs: 3 m/s² on a 2 kg body adds 6 N. Mass is read now, so
        // changing it later does not rescale the sum.
        case ForceMode::Acceleration: _force += force * mass; break;
        case ForceMode::Impulse: _impulse += force; break;
        case ForceMode::VelocityChange: _impulse += force * mass; break;
    }
    _wakeRequested = true;
}

void Rigidbody::AddRelativeForce(glm::vec3 localForce, ForceMode mode) {
    AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // Mass-free modes act like the force a body of this mass would need.
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const glm::vec3 effective = massFree ? force * mass : force;
    // A force of 10 along y, applied 2 m along x from the origin, gives a torque of 20 about z.
    const glm::vec3 torque = glm::cross(worldPoint - transform().position(), effective);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) _torque += torque;
    else _angularImpulse += torque;
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        // Kept apart from _torque because converting it takes the body's inertia, not its mass.
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        case ForceMode::Impulse: _angularImpulse += torque; break;
        case ForceMode::VelocityChange: _angularVelocityChange += torque; break;
    }
    _wakeRequested = true;
}

void Rigidbody::AddRelativeTorque(glm::vec3 localTorque, ForceMode mode) {
    AddTorque(transform().TransformDirection(localTorque), mode);
}

bool Rigidbody::IsSleeping() const { return _body && _body->IsSleeping(); }

void Rigidbody::WakeUp() { _wakeRequested = true; }

void Rigidbody::OnEnable() { scene().GetSystem<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = scene().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}
