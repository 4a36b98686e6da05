/*
 * Collects what is asked of a body between steps and leaves the physics world to carry it out.
 * Forces and torques add up in the pending fields, while a set velocity replaces the one set
 * before it; both also ask for a wake-up. StepWorld has the body's record apply them just before
 * Bullet runs. Enabling the component registers it with the scene's world, and disabling it takes
 * it out.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(PhysicsBody);

void PhysicsBody::Reflect(Reflector<PhysicsBody>& r) {
    r.Field("mass", &PhysicsBody::mass, {.unit = "kg"});
    r.Field("drag", &PhysicsBody::drag, {.unit = "1/s"});
    r.Field("angularDrag", &PhysicsBody::angularDrag);
    r.Field("useGravity", &PhysicsBody::useGravity);
    r.Field("isKinematic", &PhysicsBody::isKinematic);
    r.Field("constraints", &PhysicsBody::constraints);
}

// A pending value wins over the record's, so a read straight after SetVelocity returns what was
// set. With neither, the body reports zero.
glm::vec3 PhysicsBody::velocity() const {
    if (_setVelocity) return *_setVelocity;
    return _body ? _body->LinearVelocity() : glm::vec3(0.0f);
}

void PhysicsBody::SetVelocity(glm::vec3 velocity) {
    _setVelocity = velocity;
    _wakeRequested = true;
}

glm::vec3 PhysicsBody::angularVelocity() const {
    if (_setAngularVelocity) return *_setAngularVelocity;
    return _body ? _body->AngularVelocity() : glm::vec3(0.0f);
}

void PhysicsBody::SetAngularVelocity(glm::vec3 angularVelocity) {
    _setAngularVelocity = angularVelocity;
    _wakeRequested = true;
}

void PhysicsBody::MoveTo(glm::vec3 position) { transform().SetPosition(position); }
void PhysicsBody::TurnTo(glm::quat rotation) { transform().SetRotation(rotation); }

// Mass-free modes are multiplied by the mass here, so two sums are enough: at mass 2, an
// Acceleration of 3 adds 6 to _force. A mass changed later does not rescale what is already
// summed.
void PhysicsBody::ApplyForce(glm::vec3 force, ForceKind mode) {
    switch (mode) {
        case ForceKind::Force: _force += force; break;
        case ForceKind::Acceleration: _force += force * mass; break;
        case ForceKind::Impulse: _impulse += force; break;
        case ForceKind::VelocityChange: _impulse += force * mass; break;
    }
    _wakeRequested = true;
}

void PhysicsBody::ApplyLocalForce(glm::vec3 localForce, ForceKind mode) {
    ApplyForce(transform().TransformDirection(localForce), mode);
}

void PhysicsBody::ApplyForceAtPoint(glm::vec3 force, glm::vec3 worldPoint, ForceKind mode) {
    // Passes the raw force, because ApplyForce does its own mass scaling.
    ApplyForce(force, mode);
    // Mass-free modes act like the force a body of this mass would need.
    const bool massFree = mode == ForceKind::Acceleration || mode == ForceKind::VelocityChange;
    const glm::vec3 effective = massFree ? force * mass : force;
    // A force of (0, 1, 0) one metre along x from the origin gives a torque of (0, 0, 1).
    const glm::vec3 torque = glm::cross(worldPoint - transform().position(), effective);
    if (mode == ForceKind::Force || mode == ForceKind::Acceleration) _torque += torque;
    else _angularImpulse += torque;
}

void PhysicsBody::ApplyTorque(glm::vec3 torque, ForceKind mode) {
    // Mass-free turns keep sums of their own, since mass alone cannot convert them: that takes the
    // body's inertia.
    switch (mode) {
        case ForceKind::Force: _torque += torque; break;
        case ForceKind::Acceleration: _angularAcceleration += torque; break;
        case ForceKind::Impulse: _angularImpulse += torque; break;
        case ForceKind::VelocityChange: _angularVelocityChange += torque; break;
    }
    _wakeRequested = true;
}

void PhysicsBody::ApplyLocalTorque(glm::vec3 localTorque, ForceKind mode) {
    ApplyTorque(transform().TransformDirection(localTorque), mode);
}

bool PhysicsBody::IsSleeping() const { return _body && _body->IsSleeping(); }

void PhysicsBody::WakeUp() { _wakeRequested = true; }

void PhysicsBody::OnEnabled() { scene().physics().Register(*this); }

void PhysicsBody::OnDisabled() {
    scene().physics().Unregister(*this);
}

}  // namespace engine
