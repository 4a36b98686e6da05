/*
 * Gives an entering player one upward velocity change, then ignores later entries.
 */
#include "template/JumpPlatform.h"

#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(JumpPlatform);

void JumpPlatform::Reflect(Reflector<JumpPlatform>& r) { r.Field("jumpForce", &JumpPlatform::jumpForce); }

void JumpPlatform::OnTriggerEntered(Collider& other) {
    if (notUsed || !other.sceneObject().HasTag("Player")) return;
    PhysicsBody* body = other.attachedPhysicsBody();
    // A player collider without a body leaves the pad unspent.
    if (!body) return;
    // The kick is a change of velocity: a jumpForce of 500 at a 0.02 s step adds 10 m/s.
    body->ApplyForce(other.transform().up() * jumpForce * Time::StepSeconds(), ForceKind::VelocityChange);
    notUsed = true;
}

}  // namespace splashrun
