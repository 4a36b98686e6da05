/*
 * Reads input once a frame and applies it to the body on physics steps, with motX as the link
 * between the two. ActivateControl and DeactivateControl gate both halves, so the steps here leave
 * the body alone while control is off.
 */
#include "template/PlayerControl.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "template/GestureInput.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(PlayerControl);

void PlayerControl::Reflect(Reflector<PlayerControl>& r) {
    r.Field("playerRb", &PlayerControl::playerRb, {.required = true});
    r.Field("motionForceHorizontal", &PlayerControl::motionForceHorizontal);
    r.Field("motionForceVertical", &PlayerControl::motionForceVertical);
    r.Field("gravityForce", &PlayerControl::gravityForce, {.unit = "m/s^2"});
    r.Field("sensMultiplicator", &PlayerControl::sensMultiplicator);
    r.Handler("ActivateControl", &PlayerControl::ActivateControl);
    r.Handler("DeactivateControl", &PlayerControl::DeactivateControl);
}

void PlayerControl::ActivateControl() { isItEnabled = true; }

void PlayerControl::DeactivateControl() {
    isItEnabled = false;
    // Zeroes the vertical speed too, and with control off gravityForce is no longer added.
    if (PhysicsBody* body = playerRb.Get()) body->SetVelocity(glm::vec3(0.0f));
}

void PlayerControl::Update() {
    if (!isItEnabled) return;
    // No held button means no steering, so the sideways speed drops to 0 at the next physics step.
    motX = Input::ButtonHeld(0) ? sensMultiplicator * GestureInput::Swipe().x : 0.0f;
}

void PlayerControl::OnPhysicsStep() {
    PhysicsBody* body = playerRb.Get();
    if (!isItEnabled || !body) return;
    const float step = Time::StepSeconds();
    // Adding the pull instead of setting a vertical speed keeps a launch
    // pad's kick and a heavier fall alive past this step.
    const float vertical = body->velocity().y + gravityForce * step;
    // With a 0.02 s step, motX 20 and motionForceHorizontal 10 give 4 sideways, and
    // motionForceVertical 400 gives 8 forward.
    body->SetVelocity({motX * motionForceHorizontal * step, vertical, motionForceVertical * step});
}

}  // namespace splashrun
