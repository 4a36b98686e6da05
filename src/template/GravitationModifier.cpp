/*
 * Adds extra downward acceleration to a falling body, gated by a ground flag that the collision
 * callbacks maintain.
 */
#include "template/GravitationModifier.h"

#include "platform/loop/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(GravitationModifier);

void GravitationModifier::Reflect(Reflector<GravitationModifier>& r) {
    r.Field("addToGravForce", &GravitationModifier::addToGravForce);
    r.Field("rbToModifie", &GravitationModifier::rbToModifie, {.required = true});
}

void GravitationModifier::OnPhysicsStep() {
    PhysicsBody* body = rbToModifie.Get();
    // onGround starts true, so nothing is added before a first collision has ended. Zero vertical
    // speed, as at the top of a jump, also counts as not falling.
    if (onGround || !body || body->velocity().y >= 0.0f) return;
    body->ApplyForce(-body->transform().up() * addToGravForce * Time::StepSeconds(), ForceKind::Acceleration);
}

}  // namespace splashrun
