/*
 * Turns an enemy from animated to limp on its first hit by a Projectile collider. Waking makes the
 * ragdoll bodies kinematic; the hit stops the animator, then frees them. The animator's enabled
 * flag doubles as the record of being down, so later hits return early.
 */
#include "gameplay/AnimatorDisabler.h"

#include "gameplay/EnemyBodies.h"
#include "gameplay/EnemyMover.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(AnimatorDisabler);

void AnimatorDisabler::Reflect(Reflector<AnimatorDisabler>& r) {
    r.Field("animator", &AnimatorDisabler::animator);
    r.Field("enemyMover", &AnimatorDisabler::enemyMover);
    r.Handler("MakeRBKinematic", &AnimatorDisabler::MakeRBKinematic);
}

void AnimatorDisabler::OnCreate() { MakeRBKinematic(true); }

void AnimatorDisabler::MakeRBKinematic(bool isKinematic) { EnemyBodies::SetKinematic(sceneObject(), isKinematic); }

void AnimatorDisabler::OnTriggerEntered(Collider& other) {
    if (!other.HasTag("Projectile")) return;
    Animator* a = animator.Get();
    // Already down: a second hit changes nothing.
    if (a && !a->enabled()) return;
    if (a) a->SetEnabled(false);
    MakeRBKinematic(false);
    if (CapsuleShape* capsule = FindComponent<CapsuleShape>()) capsule->SetEnabled(false);
    // Set after the ragdoll is loosed, so this body ends kinematic even if that call reached it
    // too.
    if (PhysicsBody* body = FindComponent<PhysicsBody>()) body->isKinematic = true;
    // Clearing both leaves the mover neither the wish to run nor a speed.
    if (EnemyMover* mover = enemyMover.Get()) {
        mover->needToRun = false;
        mover->moveSpeed = 0.0f;
    }
}

}  // namespace splashrun
