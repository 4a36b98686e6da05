#include "gameplay/AnimatorDisabler.h"

#include "gameplay/EnemyBodies.h"
#include "gameplay/EnemyMover.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/GameObject.h"

REGISTER_COMPONENT(AnimatorDisabler);

void AnimatorDisabler::Reflect(Reflector<AnimatorDisabler>& r) {
    r.Field("animator", &AnimatorDisabler::animator);
    r.Field("enemyMover", &AnimatorDisabler::enemyMover);
    r.Handler("MakeRBKinematic", &AnimatorDisabler::MakeRBKinematic);
}

void AnimatorDisabler::Awake() { MakeRBKinematic(true); }

void AnimatorDisabler::MakeRBKinematic(bool isKinematic) { EnemyBodies::SetKinematic(gameObject(), isKinematic); }

void AnimatorDisabler::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Projectile")) return;
    Animator* a = animator.Get();
    // Already down: a second hit changes nothing.
    if (a && !a->enabled()) return;
    if (a) a->SetEnabled(false);
    MakeRBKinematic(false);
    if (CapsuleCollider* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    if (EnemyMover* mover = enemyMover.Get()) {
        mover->needToRun = false;
        mover->moveSpeed = 0.0f;
    }
}
